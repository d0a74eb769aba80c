/*
 * Runs two endless tweens on one transform, a bob and a spin, which are started and killed
 * together.
 */
#include "game/toolbox/hover_animation.h"

#include "engine/tween/tweens.h"
#include "game/toolbox/tween_extensions.h"

namespace Game::Scripts::Animations {

void HoverAnimation::StartHoverAnimation() {
    Stop();
    Transform& transform = GetTransform();
    const auto moveTo = [&](float y) {
        return Tweens::LocalMoveY(transform, y, hoverDuration).SetEase(Ease::InOutSine);
    };
    // The first leg covers one amplitude, the second two, in the same time. Yoyo then plays both
    // backwards; a restart would jump from the lowest point to the beginning.
    _hoverSequence = Tweens::Sequence(transform)
                         .Append(moveTo(_startPos.y + hoverAmplitude))
                         .Append(moveTo(_startPos.y - hoverAmplitude))
                         .SetLoops(-1, LoopType::Yoyo);
    _spin = Tweens::LocalRotate(transform, rotationAxis * 360.0f, rotationDuration,
                                RotateMode::FastBeyond360)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Restart);
}

void HoverAnimation::Start() {
    // Must come before the tweens are built, as both heights are measured from it.
    _startPos = GetTransform().LocalPosition();
    StartHoverAnimation();
}

void HoverAnimation::Stop() {
    TweenExtensions::KillIfValid(_hoverSequence);
    TweenExtensions::KillIfValid(_spin);
}

} // namespace Game::Scripts::Animations
