/*
 * Ties a settings toggle to the master mute, the vibration switch or the mute of one group, as
 * ToggleType says. IsOff reads the present state for SetValues to show, and OnValueChanged writes
 * a new one back. On means silent, so the vibration switch takes the opposite value.
 */
#include "qor/audio/audio_toggle.h"

#include "engine/device/application.h"
#include "qor/audio/audio_controller_base.h"
#include "qor/audio/vibration.h"

namespace Qor::Audio {

void AudioToggle::Awake() {
    const bool cannotVibrate = !Vibration::IsAllowPlatform(Application::Platform());
    // A toggle with nothing to control hides its whole object and skips the base Awake.
    if (ToggleType == Toggles::MusicDeprecated || (ToggleType == Toggles::Vibro && cannotVibrate)) {
        GetGameObject().SetActive(false);
    } else {
        ToggleButton::Awake();
    }
}

void AudioToggle::SetValues() {
    // Otherwise OnValueChanged could take this refresh for a click and write the state back.
    _active = false;
    SetToggle(IsOff());
    _active = true;
}

void AudioToggle::OnValueChanged(bool isOn) {
    if (!_active) return;
    if (ToggleType == Toggles::Sounds) AudioControllerBase::Mute(isOn, true);
    if (ToggleType == Toggles::Vibro) Vibration::SetEnabled(!isOn, true);
    // Null for Sounds and Vibro, so no second mute follows theirs.
    if (AudioStreamContainer* group = Group()) group->Mute(isOn, false);
}

bool AudioToggle::IsOff() const {
    if (ToggleType == Toggles::Sounds) return AudioControllerBase::IsMuted();
    if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
    const AudioStreamContainer* group = Group();
    return group && group->IsMuted();
}

AudioStreamContainer* AudioToggle::Group() const {
    switch (ToggleType) {
        case Toggles::FX: return AudioControllerBase::GetGroup(AudioGroupSettings::FX);
        case Toggles::Music: return AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC);
        case Toggles::Voice: return AudioControllerBase::GetGroup(AudioGroupSettings::VOICE);
        default: return nullptr;
    }
}

} // namespace Qor::Audio
