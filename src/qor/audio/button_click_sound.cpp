/*
 * Plays the click sound from the settings together with a 20 ms vibration, which Vibration skips
 * where it is switched off.
 */
#include "qor/audio/button_click_sound.h"

#include "qor/audio/audio_controller_base.h"
#include "qor/audio/vibration.h"
#include "qor/core/settings.h"

namespace Qor::Audio {

void ButtonClickSound::Play() {
    constexpr int vibrationMilliseconds = 20;
    AudioControllerBase::Play(QorSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(vibrationMilliseconds);
}

} // namespace Qor::Audio
