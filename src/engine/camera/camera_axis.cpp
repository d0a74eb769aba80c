/*
 * Turns a player's drag into a smoothed turn. TakeTurn asks the shared provider for input, adds it
 * to what is still pending and hands out a share; the caller applies it to `value`.
 */
#include "engine/camera/camera_axis.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

float ReadMouse(std::string_view name) {
    const Mouse* mouse = Input::CurrentMouse();
    const Vector2 drag = mouse ? mouse->delta * Time::DeltaTime() : Vector2(0);
    return name == "Mouse X" ? drag.x : name == "Mouse Y" ? drag.y : 0;
}

struct AxisInput {
    CameraAxis::Provider provider = &ReadMouse;
};

} // namespace

void CameraAxis::SetProvider(Provider provider) {
    Static<AxisInput>().provider = std::move(provider);
}

float CameraAxis::TakeTurn(float seconds) {
    if (!inputName.empty()) inputValue = Static<AxisInput>().provider(inputName);
    if (seconds <= 0) return 0;

    // A drag of 10 in a frame of 0.02 seconds arrives as 0.2 and is 10 again here.
    const float asked = inputValue / seconds * speed;
    // A single infinity or NaN would stay in the pending turn for good.
    if (std::isfinite(asked)) _pendingTurn += asked;
    const float turn = _pendingTurn * DampedShare(smoothing, seconds);
    _pendingTurn -= turn;
    return turn;
}

float DampedShare(float damping, float seconds) {
    return damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
}

} // namespace Engine
