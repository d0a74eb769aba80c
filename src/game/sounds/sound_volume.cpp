#include "game/sounds/sound_volume.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace Game::Scripts::Sounds {

void SoundVolume::SetVolume(float volume, float time, Action<> onComplete, bool killTween) {
    if (!_soundTracker.IsPlaying()) return;
    if (killTween) _volumeChangeTween.Kill();
    volume = std::max(0.0f, volume);

    if (time == 0) {
        _soundTracker.Volume(volume);
        onComplete();
        return;
    }
    // A step that rounds to below zero would mean full volume to the handle.
    const auto set = [this](float value) { _soundTracker.Volume(std::max(0.0f, value)); };
    _volumeChangeTween = Tweens::To(*this, _soundTracker.Volume(), volume, time, set)
                             .OnComplete(std::move(onComplete));
}

} // namespace Game::Scripts::Sounds
