#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/namespaces.h"

namespace Game::Scripts::Additional::Extensions::TweenExtensions {

/// Both do nothing for a tween that has ended.
inline void KillIfValid(const Tween& tween, bool complete = false) {
    tween.Kill(complete);
}
inline void CompleteIfValid(const Tween& tween) {
    tween.Complete();
}

/// One full clockwise turn about the object's own z in `time`. It answers the first half's tween,
/// which starts the second half when it completes.
Tween DORotateAround(Transform& transform, float time);

} // namespace Game::Scripts::Additional::Extensions::TweenExtensions
