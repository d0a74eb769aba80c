/*
 * Tracks whether a control is held and when that last changed, and derives its look from the time
 * since then, so nothing has to be updated each frame. Times are unscaled, so the animation does
 * not depend on the game's time scale.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

constexpr float sinkSeconds = 0.05f;
constexpr float springSeconds = 0.4f;
constexpr float springDamping = 11;   // Per second.
constexpr float springFrequency = 26; // Radians per second.
constexpr float mostShrinkage = 20;   // Canvas units, so that large controls do not lurch.

} // namespace

bool Selectable::IsInteractable() const {
    return _interactable && CombinedGroups(GetRectTransform()).interactable;
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic : Ref<Graphic>(GetComponent<Graphic>());
}

Selectable::Look Selectable::CurrentLook() const {
    if (!_interactable) return {.tint = _disabledColor};
    const float depth = PressDepth();
    if (depth == 0) return {};

    const Vector2 size = GetRectTransform().Size();
    const float shrinkage =
        std::min(1 - _pressedScale, mostShrinkage / std::max({size.x, size.y, 1.0f}));
    return {1 - shrinkage * depth, Lerp(Colors::White, _pressedColor, depth)};
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _isHeld = true;
    _changedAt = Time::UnscaledNow();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // A release whose press was refused must not start the spring.
    if (std::exchange(_isHeld, false)) _changedAt = Time::UnscaledNow();
}

void Selectable::OnEnable() {
    GetRectTransform().parts.selectable = this;
}

void Selectable::OnDisable() {
    GetRectTransform().parts.selectable = nullptr;
    _isHeld = false;
    _changedAt.reset();
}

/// 0 at rest and 1 when pressed; below 0 while it overshoots on the way back.
float Selectable::PressDepth() const {
    if (!_changedAt) return 0;
    const float age = float(Time::UnscaledNow() - *_changedAt);
    // Starts at 0.4 rather than 0, so that even a brief tap shows.
    if (_isHeld) return Lerp(0.4f, 1.0f, age / sinkSeconds);
    // Falls from 1 through 0 after about 0.06 seconds and is near -0.29 at 0.1, which makes the
    // control slightly larger than normal. By the cutoff the swing is down to about 0.01.
    return age < springSeconds ? std::exp(-age * springDamping) * std::cos(age * springFrequency)
                               : 0;
}

} // namespace Engine
