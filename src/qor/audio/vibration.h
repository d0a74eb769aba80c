#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/device/device.h"
#include "qor/namespaces.h"
#include "sdk/vibration_plugin.h"

namespace Qor {

/// The phone's vibration, behind a switch that the player can save. It works on Android only. A
/// plug-in that is missing or fails turns it off for the rest of the run; callers never notice.
class Vibration {
public:
    static constexpr std::string_view native_android_class_name =
        IVibrationPlugin::androidClassName;
    static constexpr std::string_view settings_enabled = "vibroEnabled";
    /// The states of the switch: unusable for the rest of the run, not read yet, off and on.
    static constexpr int code_invalid = -5;
    static constexpr int code_unknown = -1;
    static constexpr int code_disabled = 0;
    static constexpr int code_enabled = 1;

    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings);
    static Event<bool>& OnVibroEnabled();

    static void Vibrate(std::int64_t milliseconds);
    static void VibratePattern(const std::vector<std::int64_t>& pattern);
    static void Cancel();

    static bool IsAllowPlatform(Platform platform) { return platform == Platform::Android; }
};

} // namespace Qor
