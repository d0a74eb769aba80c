#pragma once

#include "engine/core/enums.h"
#include "qor/namespaces.h"

namespace Qor::SceneManagement {

/// Whether a transition fades. `Default` leaves the choice to the settings.
NAMED_ENUM(TransitionMethod, Default, Tween, None);

} // namespace Qor::SceneManagement
