#pragma once

#include "engine/core/statics.h"
#include "qor/namespaces.h"

namespace Qor {

/// The hidden developer menu.
class HiddenInformation {
public:
    /// True from the menu's first opening to the end of the run.
    static bool isOpened() { return Static<State>().isOpened; }

private:
    struct State {
        bool isOpened = false;
    };
};

} // namespace Qor
