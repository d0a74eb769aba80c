#pragma once

#include "engine/tween/tween.h"
#include "game/namespaces.h"
#include "qor/audio/playing_sound.h"

namespace Game::Scripts::Sounds {

/// Sets or tweens the volume of one playing sound.
class SoundVolume : public Object {
public:
    void SetTracker(PlayingSound tracker) { _soundTracker = tracker; }

    /// Takes `time` scaled seconds. When the sound has stopped, nothing happens, `onComplete`
    /// included. With `killTween`, a change under way is dropped together with its callback.
    void SetVolume(float volume, float time, Action<> onComplete = {}, bool killTween = true);

private:
    PlayingSound _soundTracker;
    Tween _volumeChangeTween;
};

} // namespace Game::Scripts::Sounds
