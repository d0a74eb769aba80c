#pragma once

#include <optional>
#include <set>

#include "engine/core/math.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface that the game is shown on. Sizes are pixels; points start at the lower left.
class Screen {
public:
    /// Sleep time-outs beside a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    static int Width();
    static int Height();
    static Vector2 Size();
    /// The area that no notch or rounded corner covers.
    static Rect SafeArea();

    static ScreenOrientation Orientation();
    static bool MayRotateTo(ScreenOrientation orientation);

    /// Seconds without input before the screen dims.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
};

/// The screen of this run, kept as `Static<ScreenState>()`. The host (or a test) writes it;
/// everything else reads it through `Screen`.
struct ScreenState {
    int width = 1280;
    int height = 720;
    std::optional<Rect> safeArea; ///< The whole screen when not set.
    std::set<ScreenOrientation> allowedOrientations{ScreenOrientation::LandscapeLeft,
                                                    ScreenOrientation::LandscapeRight};
    int sleepTimeout = Screen::SystemSleepSetting;
};

} // namespace Engine
