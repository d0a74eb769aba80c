/*
 * Turns mouse and touch state into a drag flag and a raw movement for the frame. Each source's
 * Update must run first, as LookDelta only applies inversion and sensitivity to what it stored. A
 * press on the UI starts no drag.
 */
#include "game/camera/look_sources.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace Game::Scripts::Cameras {

void LookSource::SetSensitivity(float value) {
    _sensitivity = std::max(0.01f, value);
}

Vector2 LookSource::ScaledDelta(bool invertX, bool invertY) const {
    // A movement of (3, -2) with Y inverted and a sensitivity of 2 becomes (6, 4).
    return _rawDelta * Vector2(invertX ? -1 : 1, invertY ? -1 : 1) * _sensitivity;
}

bool LookSource::IsOverUi(Vector2 point) const {
    const Ref<EventSystem> events = EventSystem::Current();
    if (!events) return false;
    const std::vector<RaycastResult> hits = events->RaycastAll(point);
    // One hit on the ignored layer is enough to let the press through, even if other UI lies at
    // the same point.
    return !hits.empty() && std::ranges::none_of(hits, [this](const RaycastResult& hit) {
        return _ignoreMask.Contains(hit.gameObject->Layer());
    });
}

Vector2 StandaloneLookSource::LookDelta() const {
    return ScaledDelta(_standaloneConfig.InvertX, _standaloneConfig.InvertY);
}

void StandaloneLookSource::Update() {
    const Mouse* mouse = Input::CurrentMouse();
    if (mouse && mouse->left.wentDown) {
        // Only the frame of the press can start a drag, so holding the button and sliding off the
        // UI does not begin one.
        if (IsOverUi(mouse->position)) return;
        _drag = true;
    }
    if (!mouse || !mouse->left.isHeld) _drag = false;
    _rawDelta = _drag ? mouse->delta : Vector2(0);
}

Vector2 MobileLookSource::LookDelta() const {
    return ScaledDelta(_mobileConfig.InvertX, _mobileConfig.InvertY);
}

void MobileLookSource::Update() {
    _drag = false;
    _rawDelta = {0, 0};
    for (const Touch& touch : Input::Touches()) {
        // A new press is judged afresh, in case the release before it went unseen.
        if (touch.wentDown || !touch.isHeld) std::erase(_uiTouches, touch.id);
        if (!touch.isHeld) continue;
        if (touch.wentDown && IsOverUi(touch.position)) _uiTouches.push_back(touch.id);
        if (std::ranges::count(_uiTouches, touch.id) > 0) continue;
        _drag = true;
        // Overwritten by each finger that counts, so the last one in the list wins; movements are
        // not summed.
        _rawDelta = touch.delta;
    }
    // Only the movement is dropped, and the drag goes on. With the default 0.05, (0.03, 0.03) has
    // a length of about 0.042 and is dropped.
    if (glm::length(_rawDelta) < std::abs(_mobileConfig.Deadzone)) _rawDelta = {0, 0};
}

} // namespace Game::Scripts::Cameras
