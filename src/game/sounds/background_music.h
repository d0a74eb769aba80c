#pragma once

#include <vector>

#include "game/namespaces.h"
#include "qor/audio/playing_sound.h"

namespace Game::Scripts::SoundComponents {

/// Plays a playlist without end, each track twice through, and all of them before any comes again.
class BackgroundMusic : public Component {
public:
    CLASS_FIELDS(BackgroundMusic, Component, _defaultPlaylist, _musicFadeDuration);

    /// Nothing sets it, so it is always none.
    static Ref<BackgroundMusic> Instance() { return nullptr; }

    void Play();
    void Stop();

protected:
    void Start() override { Play(); }

private:
    Routine PlayTracks();
    /// None when every clip of the playlist is missing. Throws when the playlist is empty.
    Ref<AudioClip> ChooseClip();

    std::vector<Ref<AudioClip>> _defaultPlaylist;
    float _musicFadeDuration = 0.5f;
    PlayingSound _currentTrack;
    std::vector<Ref<AudioClip>> _previousMusic;
    Coroutine _musicRoutine;
};

} // namespace Game::Scripts::SoundComponents
