/*
 * Keeps the player's settings in the live saved game and passes volume changes on to the audio
 * controller.
 */
#include "game/progress/setting_service.h"

#include <algorithm>

#include "game/facades/audio_controller.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

// Applied on reading as well as on writing, so a stored 0 is read as 0.1.
float InSensitivityRange(float value) {
    return std::clamp(value, 0.1f, 1.0f);
}

} // namespace

SettingService::SettingService(IPlayerProgressService& progressService)
    : _progressService(progressService) {}

// Setting the saved volumes to themselves is what brings them to the audio streams at start-up.
// The progress must be loaded by then, or Progress throws.
void SettingService::Initialize() {
    SetMusicVolume(GetMusicVolume());
    SetEffectVolume(GetEffectVolume());
}

float SettingService::GetSensitivity() const {
    return InSensitivityRange(Saved().CameraSensitivity);
}

void SettingService::SetSensitivity(float value) {
    Saved().CameraSensitivity = InSensitivityRange(value);
}

void SettingService::SetMusicVolume(float value) {
    Saved().MusicVolume = value;
    AudioController::SetStreamsVolume(StreamGroup::MUSIC, value);
}

void SettingService::SetEffectVolume(float value) {
    Saved().EffectVolume = value;
    // One setting drives two stream groups.
    AudioController::SetStreamsVolume(StreamGroup::VOICE, value);
    AudioController::SetStreamsVolume(StreamGroup::FX, value);
}

} // namespace Game::Scripts::Infrastructure::Service
