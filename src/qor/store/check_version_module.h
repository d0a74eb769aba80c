#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "qor/namespaces.h"

namespace Qor {

/// Keeps the place of a check for a newer version. It never finds one; see `InAppUpdate`.
class CheckVersionModule {
public:
    static Event<const std::string&>& OnVersionChecked() { return Static<State>().versionChecked; }
    static bool IsAvailableUpdateApp() { return false; }

private:
    struct State {
        Event<const std::string&> versionChecked;
    };
};

} // namespace Qor
