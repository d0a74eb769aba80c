/*
 * Plays clips, or sounds by name, for objects that hold a player. Each `Play` builds a request
 * with `AudioController` and hands it to `SoundPlayer::Start`, which adds the options common to
 * all players. The resulting handle goes into `_playingSound`, through which a one-shot player
 * stops its previous sound and a looping one resumes it.
 */
#include "game/sounds/sound_players.h"

#include "game/facades/audio_controller.h"

namespace Game::Scripts::SoundComponents {

PlayingSound SoundPlayer::Start(AudioHandler request, bool loop) const {
    return request.AllowDuplicate(false).Group(_streamGroup).Loop(loop).Start(_audioSource);
}

// A single clip becomes a list of one, so that `Play` has only lists to deal with.
SoundPlayerOneShot::SoundPlayerOneShot(StreamGroup group, Ref<AudioClip> clip)
    : SoundPlayerOneShot(group, std::vector{clip}) {}

SoundPlayerOneShot::SoundPlayerOneShot(StreamGroup group, std::vector<Ref<AudioClip>> clips)
    : SoundPlayer(group, nullptr), _audioClips(std::move(clips)) {}

SoundPlayerOneShot::SoundPlayerOneShot(StreamGroup group, std::string name)
    : SoundPlayerOneShot(group, std::vector{std::move(name)}) {}

SoundPlayerOneShot::SoundPlayerOneShot(StreamGroup group, std::vector<std::string> names)
    : SoundPlayer(group, nullptr), _audioClipNames(std::move(names)) {}

void SoundPlayerOneShot::Play() {
    _playingSound.Stop();
    // The constructors fill either the clips or the names, so an empty clip list means that the
    // player goes by names.
    _playingSound = Start(_audioClips.empty() ? AudioController::PlayRandom(_audioClipNames)
                                              : AudioController::PlayRandom(_audioClips),
                          false);
}

void SoundPlayerOneShotAny::Play(Ref<AudioClip> clip) {
    PlayByHandler(AudioController::Play(clip));
}

void SoundPlayerOneShotAny::Play(const std::vector<Ref<AudioClip>>& clips) {
    PlayByHandler(AudioController::PlayRandom(clips));
}

void SoundPlayerOneShotAny::Play(const std::string& name) {
    PlayByHandler(AudioController::Play(name));
}

void SoundPlayerOneShotAny::Play(const std::vector<std::string>& names) {
    PlayByHandler(AudioController::PlayRandom(names));
}

void SoundPlayerOneShotAny::PlayByHandler(AudioHandler request) {
    _playingSound.Stop();
    const Audio::PlayingSound started = Start(std::move(request), false);
    // With a source of its own the player keeps no handle, so the stop above does not reach that
    // sound at the next call.
    if (!_audioSource) _playingSound = started;
}

SoundPlayerSingle::SoundPlayerSingle(StreamGroup group, Ref<AudioClip> clip, bool loop,
                                     Ref<AudioSource> source)
    : SoundPlayer(group, source), _audioClip(clip), _loop(loop) {}

SoundPlayerSingle::SoundPlayerSingle(StreamGroup group, std::string name, bool loop)
    : SoundPlayer(group, nullptr), _audioClipName(std::move(name)), _loop(loop) {}

void SoundPlayerSingle::Play() {
    // Resuming relies on a paused sound still counting as playing. Without `_loop`, a paused sound
    // is not resumed: the request starts anew.
    if (_loop && _playingSound.IsPlaying()) {
        _playingSound.Pause(false);
    } else {
        // The clip takes precedence; the name is used only when there is no clip.
        const ClipList sound = _audioClip ? ClipList(_audioClip) : ClipList(_audioClipName);
        _playingSound = Start(AudioController::Play(sound), _loop);
    }
}

void SoundPlayerSingle::Pause() {
    if (_playingSound.IsPlaying()) _playingSound.Pause(true);
}

} // namespace Game::Scripts::SoundComponents
