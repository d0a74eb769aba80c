#include "game/garden/pickup_icon.h"

#include "engine/tween/tweens.h"
#include "game/toolbox/tween_extensions.h"

namespace Game::Scripts::InteractionObjects {

void PickupIcon::OnEnable() {
    // From where an earlier spin was stopped, the way to 360 could be no way at all.
    GetTransform().SetLocalEulerAngles({});
    _rotationTween = Tweens::LocalRotate(GetTransform(), {0, 360, 0}, 5, RotateMode::FastBeyond360)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Yoyo);
}

void PickupIcon::OnDisable() {
    TweenExtensions::KillIfValid(_rotationTween);
}

} // namespace Game::Scripts::InteractionObjects
