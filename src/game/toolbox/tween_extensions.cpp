/*
 * Builds a full turn from two chained half turns.
 */
#include "game/toolbox/tween_extensions.h"

#include "engine/tween/tweens.h"

namespace Game::Scripts::Additional::Extensions::TweenExtensions {

Tween DORotateAround(Transform& transform, float time) {
    const auto halfTurn = [&transform, time] {
        // Linear easing keeps the speed even across the seam. With a time of 2, each half takes 1.
        return Tweens::LocalRotate(transform, {0, 0, -180}, time / 2, RotateMode::LocalAxisAdd)
            .SetEase(Ease::Linear);
    };
    return halfTurn().OnComplete({&transform, halfTurn});
}

} // namespace Game::Scripts::Additional::Extensions::TweenExtensions
