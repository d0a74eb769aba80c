/*
 * Sends vibration requests to the native plug-in if the platform and the player's switch allow it.
 * The three requests share CallNative, which fetches the plug-in when it is first needed and marks
 * vibration invalid if that or the call fails. The switch is read from the preferences once and
 * then kept in valid_state.
 */
#include "qor/audio/vibration.h"

#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "qor/core/catched_exception.h"
#include "qor/core/next_frame_call.h"

namespace Qor {
namespace {

struct VibrationState {
    std::shared_ptr<IVibrationPlugin> native_android_class;
    int valid_state = Vibration::code_unknown;
    Event<bool> onVibroEnabled;
};

template <class Call>
void CallNative(Call call) {
    // The platform is tested first, so elsewhere a request neither reads the preferences nor
    // fetches the plug-in.
    if (!Vibration::IsAllowPlatform(Application::Platform()) || !Vibration::IsEnabled()) return;

    VibrationState& state = Static<VibrationState>();
    auto& plugin = state.native_android_class;
    if (!plugin) plugin = IVibrationPlugin::DefaultInstance();

    const std::string failure =
        fmt::format("Vibration: {} class not found!\n", Vibration::native_android_class_name);
    // From here on IsEnabled is false, which stops later requests at the first line.
    if (!plugin || !Utils::Try(failure, [&] { call(*plugin); }))
        state.valid_state = Vibration::code_invalid;
}

} // namespace

bool Vibration::IsEnabled() {
    int& state = Static<VibrationState>().valid_state;
    if (state == code_unknown) state = PlayerPrefs::GetInt(settings_enabled, code_enabled);
    return state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    const int code = enabled ? code_enabled : code_disabled;
    if (save_settings) {
        PlayerPrefs::SetInt(settings_enabled, code);
        NextFrameCall::SavePrefs();
    }
    // The choice is saved above even after a failure, but the invalid state stays, so switching on
    // cannot revive a failed plug-in in this run.
    if (int& state = Static<VibrationState>().valid_state; state != code_invalid) state = code;
    OnVibroEnabled().ForEach([enabled](const Action<bool>& handler) {
        // Each handler gets its own Try, so one that throws does not keep the rest from being
        // told.
        Utils::Try("Vibration", [&] { handler(enabled); });
    });
}

Event<bool>& Vibration::OnVibroEnabled() {
    return Static<VibrationState>().onVibroEnabled;
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    CallNative([&](IVibrationPlugin& plugin) { plugin.Vibrate(milliseconds); });
}

void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern) {
    CallNative([&](IVibrationPlugin& plugin) { plugin.VibratePattern(pattern); });
}

void Vibration::Cancel() {
    CallNative([](IVibrationPlugin& plugin) { plugin.Stop(); });
}

} // namespace Qor
