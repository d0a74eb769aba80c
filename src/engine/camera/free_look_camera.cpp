#include "engine/camera/free_look_camera.h"

#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// A target further than this from the damped pivot has been put somewhere else, not moved there.
constexpr float cutDistance = 6;
/// Seconds that it takes to get out of an obstacle's way, and to settle back once it has passed.
constexpr float entryDamping = 0.06f;
constexpr float recoveryDamping = 0.3f;
/// Seconds for which it must have wanted to be elsewhere, out of an obstacle's way, before it goes,
/// so that grazing an obstacle does not make it pump.
constexpr float holdTime = 0.5f;
/// A difference in reach that is not worth setting out for once out of the way.
constexpr float settledReach = 0.02f;
/// The least share of its distance that it keeps by coming in front of an obstacle. Any nearer and
/// the target would fill the screen, so it rather looks over the obstacle.
constexpr float frontReach = 0.3f;
constexpr float frontMargin = 0.15f;
/// Degrees between the heights that it tries, to look over what stands behind, and the steepest.
constexpr float liftStep = 10;
constexpr float steepest = 82;

/// The offset turned up by `lift` degrees, no steeper than `steepest`, at the same distance.
Vector3 Lift(Vector3 offset, Vector3 up, float lift) {
    const float height = glm::dot(offset, up);
    const Vector3 across = offset - up * height;
    const float width = glm::length(across);
    if (lift <= 0 || width < 1e-4f) return offset;
    const float angle = std::min(glm::degrees(std::atan2(height, width)) + lift, steepest);
    const float distance = glm::length(offset);
    return across * (distance * std::cos(glm::radians(angle)) / width) +
           up * (distance * std::sin(glm::radians(angle)));
}

/// Damps towards the target, quickly when `quick`.
float Approach(float current, float target, bool quick, float seconds) {
    const float share = DampedShare(quick ? entryDamping : recoveryDamping, seconds);
    const float next = Lerp(current, target, share);
    return std::abs(next - target) < 1e-3f ? target : next;
}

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
    GetTransform().SetPosition(aim + AvoidObstacles(aim, *_pivot + offset - aim, up, seconds));
    GetTransform().SetRotation(LookRotation(-Lift(offset, up, _lift), up));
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

Vector3 FreeLookCamera::AvoidObstacles(Vector3 aim, Vector3 way, Vector3 up, float seconds) {
    // From the true aim point: the damped one can lag into the ground on a slope.
    const auto [lift, reach] = BestPlace(aim, way, up);
    const bool blocked = FreeShare(aim, Lift(way, up, _lift)) < _reach - 1e-3f;
    Settle(lift, reach, blocked, seconds);
    return Lift(way, up, _lift) * _reach;
}

std::pair<float, float> FreeLookCamera::BestPlace(Vector3 aim, Vector3 way, Vector3 up) const {
    // In front of an obstacle where that leaves it far enough, else over it from as little higher
    // up as does, and else wherever it gets nearest to its distance. Once it looks over one, it
    // comes down in front only with room to spare, or it would hesitate between the two.
    const float wanted = _lift > 0 ? frontReach + frontMargin : frontReach;
    float lift = 0, reach = FreeShare(aim, way);
    for (float higher = liftStep; reach < wanted && higher < steepest + liftStep;
         higher += liftStep) {
        const float free = FreeShare(aim, Lift(way, up, higher));
        if (free > reach + 1e-3f) std::tie(lift, reach) = std::pair(higher, free);
    }
    return {lift, reach};
}

void FreeLookCamera::Settle(float lift, float reach, bool blocked, float seconds) {
    // It hurries only out of an obstacle that has come into its way. Anywhere else that it would
    // rather be, it goes slowly, once the choice has held for a while, so that it does not pump.
    const bool moving = _clearFor >= holdTime;
    if (blocked || (lift == _lift && reach == _reach)) {
        _clearFor = 0;
    } else if (moving || lift != _lift || std::abs(reach - _reach) > settledReach) {
        _clearFor += seconds;
    }
    if (blocked || _clearFor >= holdTime) {
        _lift = Approach(_lift, lift, blocked, seconds);
        _reach = Approach(_reach, reach, blocked, seconds);
    }
}

float FreeLookCamera::FreeShare(Vector3 aim, Vector3 way) const {
    const float distance = glm::length(way);
    const auto hit = Physics::SphereCast(aim, clearance, way, distance, obstacles);
    return hit ? hit->distance / distance : 1;
}

} // namespace Engine
