#pragma once

#include "qor/core/safe_event.h"

namespace Qor {

/// The one game pause, which stops game time and sound. It follows the operating system's pause,
/// except during a full-screen advert or while the game is paused by hand.
class PauseManager {
public:
    static SafeEvent<Action<bool>>& OnPause();
    static bool IsPaused();

    /// The pause by hand, which only another call of this lifts.
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!IsPaused()); }

    static void OnApplicationPause(bool appPause);
    /// Pauses or resumes with no regard to the pause by hand.
    static void ApplyPauseState(bool newState);

    /// The start-up, which begins to follow the operating system.
    static void StaticAwake();
};

} // namespace Qor
