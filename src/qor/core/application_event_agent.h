#pragma once

#include "qor/core/agent_event.h"
#include "qor/core/agent_object.h"

namespace Qor {

/// Passes the application's pause, focus and quit on to code that is no component, and flushes
/// the preferences at quit.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    /// Subscribing makes the agent.
    static AgentEvent<bool> OnPause();
    static AgentEvent<bool> OnFocus();
    static AgentEvent<> OnQuit();

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

} // namespace Qor
