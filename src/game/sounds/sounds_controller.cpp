/*
 * Starts sounds by name and keeps a shared handle to each in one list until its completion
 * callback takes it out. The play methods all end in CreateNewSound, which lists the sound before
 * it is started, so that the release methods can find it by name or take all at once. Two more
 * handles in the same state remember the current music and the last optional voice line, which a
 * later call cuts off. Muting bypasses the list and goes by stream group to the audio controller.
 */
#include "game/sounds/sounds_controller.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/device/player_prefs.h"
#include "game/facades/audio_controller.h"
#include "qor/core/random_utils.h"

namespace Game::Scripts::Sounds {
namespace {

struct SoundsState {
    std::vector<std::shared_ptr<Sound>> _playingSounds;
    std::shared_ptr<Sound> _backgroundMusic;
    bool _debug = false;
    double _lastVoicePlayTime = 0;
    float _voiceCooldown = 5;
    std::shared_ptr<Sound> _anySound;
};

SoundsState& State() {
    return Static<SoundsState>();
}

std::shared_ptr<Sound> CreateNewSound(const std::string& name) {
    auto sound = std::make_shared<Sound>(name);
    State()._playingSounds.push_back(sound);
    // The callback captures a raw pointer, used just for comparison; a shared one held by the
    // sound's own callback would keep the sound alive.
    sound->OnComplete([ended = sound.get()] {
        std::erase_if(State()._playingSounds,
                      [ended](const auto& each) { return each.get() == ended; });
    });
    return sound;
}

void LogPlay(std::string_view name, std::string_view role) {
    if (State()._debug) Log::Info("Played sound {} as {}", name, role);
}

} // namespace

std::shared_ptr<Sound> SoundsController::PlaySound(const std::string& name) {
    LogPlay(name, "default");
    return PlaySoundInStreamGroup(name, StreamGroup::FX);
}

std::shared_ptr<Sound> SoundsController::PlayRandomSound(const std::vector<std::string>& names) {
    return PlaySound(Utils::GetRandomElement(names));
}

std::shared_ptr<Sound> SoundsController::PlayVoice(const std::string& name) {
    LogPlay(name, "voice");
    // The handle is null until the first optional line, which ReleaseSound accepts. The cooldown
    // clock is left alone, so a voice played here does not delay the next PlayAnyVoice.
    ReleaseSound(State()._anySound);
    return PlaySoundInStreamGroup(name, StreamGroup::VOICE);
}

std::shared_ptr<Sound> SoundsController::PlayAnyVoice(const std::string& name, float cooldown) {
    SoundsState& state = State();
    const double silence = Time::UnscaledNow() - state._lastVoicePlayTime;
    // With the last line at 12 s and a call at 16 s, the silence is 4 s: a cooldown of 0 falls
    // back to 5 and gives null, while a cooldown of 3 lets the line play.
    if (silence < (cooldown > 0 ? cooldown : state._voiceCooldown)) return nullptr;

    LogPlay(name, "any voice");
    // Set only once the line is going to play, so refused calls do not put off the next one.
    state._lastVoicePlayTime = Time::UnscaledNow();
    return state._anySound = PlaySoundInStreamGroup(name, StreamGroup::VOICE);
}

std::shared_ptr<Sound> SoundsController::PlayBgMusic(const std::string& name) {
    LogPlay(name, "BG");
    ReleaseSound(State()._backgroundMusic);
    const auto music = PlaySoundInStreamGroup(name, StreamGroup::MUSIC);
    music->Loop();
    return State()._backgroundMusic = music;
}

std::shared_ptr<Sound> SoundsController::PlaySoundInStreamGroup(const std::string& name,
                                                                StreamGroup group) {
    auto sound = CreateNewSound(name);
    sound->Play(group);
    return sound;
}

std::shared_ptr<Sound> SoundsController::PlaySoundWithDelay(const std::string& name, float delay,
                                                            StreamGroup group) {
    auto sound = CreateNewSound(name);
    sound->PlayWithDelay(delay, group);
    return sound;
}

void SoundsController::ReleaseSound(std::shared_ptr<Sound> sound, float time) {
    if (sound) sound->Release(time);
}

// A released sound leaves the list, so these two go through a copy.

void SoundsController::ReleaseSounds(std::string_view name) {
    for (const auto& sound : std::vector(State()._playingSounds)) {
        if (sound->Name() == name) sound->Release();
    }
}

void SoundsController::ReleaseAllSound(float time) {
    for (const auto& sound : std::vector(State()._playingSounds)) sound->Release(time);
}

std::vector<std::shared_ptr<Sound>> SoundsController::GetAllSound(StreamGroup group) {
    // Filters a copy, so the list of playing sounds keeps the other groups.
    auto sounds = State()._playingSounds;
    std::erase_if(sounds, [group](const auto& sound) { return sound->Group() != group; });
    return sounds;
}

void SoundsController::MuteStreamGroup(StreamGroup group, bool mute) {
    AudioController::MuteStreams(group, mute, false);
}

void SoundsController::Init() {
    for (const StreamGroup group : EnumValues<StreamGroup>()) {
        // Runs for a preference of 0 too, which unmutes that group.
        MuteStreamGroup(group, PlayerPrefs::GetInt(EnumName(group)) != 0);
    }
}

void SoundsController::SetDebugEnabled(bool enabled) {
    State()._debug = enabled;
}

} // namespace Game::Scripts::Sounds
