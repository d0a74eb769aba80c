#pragma once

#include "qor/namespaces.h"

namespace Qor::Initialize {

/// Holds the tweens still while the game is paused, even those on unscaled time.
class TweenStartup {
public:
    /// The start-up. The engine's tweens need no setting up: they are always safe and quiet.
    static void InitDefault();
    /// Resuming leaves alone the tweens that other code had paused.
    static void OnPause(bool paused);
};

} // namespace Qor::Initialize
