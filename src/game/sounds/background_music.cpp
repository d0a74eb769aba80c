/*
 * Runs the playlist as one coroutine: `PlayTracks` asks `ChooseClip` for a clip, fades it in,
 * waits and fades it out, while `_previousMusic` carries what has been heard from one choice to
 * the next.
 */
#include "game/sounds/background_music.h"

#include <algorithm>

#include "game/facades/audio_controller.h"
#include "qor/core/random_utils.h"

namespace Game::Scripts::SoundComponents {

void BackgroundMusic::Play() {
    if (!_musicRoutine) _musicRoutine = StartCoroutine(PlayTracks());
}

void BackgroundMusic::Stop() {
    _musicRoutine.Stop();
    std::exchange(_currentTrack, {}).Stop();
}

Routine BackgroundMusic::PlayTracks() {
    while (const Ref<AudioClip> clip = ChooseClip()) {
        if (std::ranges::count(_previousMusic, clip) == 0) _previousMusic.push_back(clip);
        _currentTrack =
            AudioController::PlayMusic(clip).Volume(0).FadeVolume(1, _musicFadeDuration);
        // A clip of 60 seconds holds the routine for 120, so the fade-out falls at the start of a
        // third pass.
        co_yield WaitForSeconds(2 * _currentTrack.Length());

        // The faded track loops on in silence until the next one, alone in its group, stops it.
        if (_currentTrack.IsPlaying()) {
            _currentTrack.FadeVolume(0, _musicFadeDuration);
            co_yield WaitForSeconds(_musicFadeDuration);
        }
    }
    Log::Error("[BackgroundMusic] Every clip of the playlist is missing.");
}

Ref<AudioClip> BackgroundMusic::ChooseClip() {
    const auto isNew = [this](Ref<AudioClip> clip) {
        return std::ranges::count(_previousMusic, clip) == 0;
    };
    const bool hasClips = std::ranges::any_of(_defaultPlaylist, &Ref<AudioClip>::operator bool);
    while (true) {
        const Ref<AudioClip> clip = Utils::GetRandomElement(_defaultPlaylist, isNew);
        if (clip || !hasClips) return clip;
        // Nothing unheard was found, so the history is dropped and the next try may draw on the
        // whole playlist again, the latest track included.
        _previousMusic.clear();
    }
}

} // namespace Game::Scripts::SoundComponents
