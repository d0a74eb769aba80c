#include "engine/camera/free_look_camera.h"

#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// A target further than this from the damped pivot has been put somewhere else, not moved there.
constexpr float cutDistance = 6;
/// Seconds that it takes to back away again once an obstacle has passed.
constexpr float recoveryDamping = 0.25f;

} // namespace

void FreeLookCamera::Advance(float seconds) {
    if (!target) return;
    Turn(seconds);

    const Quaternion frame =
        bindingMode == BindingMode::WorldSpace ? Quaternion() : target->Rotation();
    const Vector3 up = frame * WorldUp;
    const Vector3 aim = target->Position() + up * aimHeight;
    Trail(aim, up, seconds);

    const Vector3 offset = frame * AngleAxis(headingAxis.value, WorldUp) * OrbitOffset();
    GetTransform().SetPosition(AvoidObstacles(aim, *_pivot + offset, seconds));
    GetTransform().SetRotation(LookRotation(-offset, up));
}

std::optional<Vector3> FreeLookCamera::Focus() const {
    if (!target) return std::nullopt;
    const bool isLocked = bindingMode != BindingMode::WorldSpace;
    return target->Position() + (isLocked ? target->Up() : WorldUp) * aimHeight;
}

void FreeLookCamera::RecenterNow() {
    headingAxis.value = CenteredHeading();
}

float FreeLookCamera::CenteredHeading() const {
    const bool followsTarget = target && bindingMode == BindingMode::WorldSpace &&
                               headingDefinition == HeadingDefinition::TargetForward;
    return followsTarget ? target->EulerAngles().y : 0;
}

void FreeLookCamera::Turn(float seconds) {
    float heading = headingAxis.value + headingAxis.TakeTurn(seconds);
    if (recentering.enabled && headingAxis.inputValue == 0) {
        heading += DeltaAngle(heading, CenteredHeading()) * DampedShare(recentering.time, seconds);
    }
    headingAxis.value = Repeat(heading, 360);
    verticalAxis.value = Clamp01(verticalAxis.value + verticalAxis.TakeTurn(seconds));
}

void FreeLookCamera::Trail(Vector3 aim, Vector3 up, float seconds) {
    if (!_pivot || !(glm::distance(*_pivot, aim) < cutDistance)) _pivot = aim;
    const Vector3 gap = aim - *_pivot;
    const Vector3 side = ProjectOnPlane(gap, up);
    *_pivot += side * DampedShare(sideDamping, seconds) +
               (gap - side) * DampedShare(heightDamping, seconds);
}

Vector3 FreeLookCamera::OrbitOffset() const {
    const auto behind = [this](Orbit orbit) {
        return Vector3(0, orbit.height - aimHeight, -orbit.radius);
    };
    // The parabola through the three orbits.
    const float t = 2 * verticalAxis.value - 1;
    return behind(bottomOrbit) * (t * (t - 1) / 2) + behind(middleOrbit) * (1 - t * t) +
           behind(topOrbit) * (t * (t + 1) / 2);
}

Vector3 FreeLookCamera::AvoidObstacles(Vector3 aim, Vector3 wanted, float seconds) {
    // From the true aim point: the damped one can lag into the ground on a slope.
    const float distance = glm::distance(aim, wanted);
    const auto hit = Physics::SphereCast(aim, clearance, wanted - aim, distance, obstacles);
    const float free = hit ? hit->distance / distance : 1;
    _reach = std::min(free, Lerp(_reach, free, DampedShare(recoveryDamping, seconds)));
    return Lerp(aim, wanted, _reach);
}

} // namespace Engine
