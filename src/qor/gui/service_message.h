#pragma once

#include <string_view>

#include "engine/ui/text/text.h"
#include "qor/core/agent_object.h"

namespace Qor {

/// The toast: one line of text above everything else, made from the template "ServiceMessage".
/// Without the template there is a stand-by toast, on which every call is harmless.
class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    CLASS_FIELDS(ServiceMessage, Component, _message);

    /// It stays for `duration` seconds of game time, or until hidden when that is 0.
    static ServiceMessage& Show(std::string_view message, float duration = 0);
    static void Hide(float delay = 0);

    /// Where on the screen the toast is.
    ServiceMessage& SetPosition(TextAnchor anchor);
    /// Where in the toast the text is.
    ServiceMessage& SetAlligment(TextAnchor anchor);
    ServiceMessage& SetMessage(std::string_view message);

private:
    bool IsStandBy() const { return !_message; }

    Ref<Text> _message;
    Coroutine _timedHide;
};

namespace Linker {
using Qor::ServiceMessage;
}

} // namespace Qor
