#include "engine/camera/free_look_camera.h"

#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// A target further than this from the damped pivot has been put somewhere else, not moved there.
constexpr float cutDistance = 6;
/// The ring of sight lines alongside the one to the camera by which it judges how much of its view
/// an obstacle covers: its half width and height, and how many lines. The more lines, the smaller
/// the change in its place as an obstacle's edge crosses one.
constexpr float ringWidth = 1, ringHeight = 0.5f;
constexpr int ringLines = 16;
/// How many heights between its own and the steepest it looks from, to find how far up it sees.
constexpr int liftSteps = 6;
/// How many times it halves what it tries, to find how high it must look from to leave what it
/// would stand in, and how far it is from something big.
constexpr int insideSearch = 7;
/// Seconds in which it gets most of the way to where it would rather be.
constexpr float upDamping = 0.15f, downDamping = 0.6f;
constexpr float inDamping = 0.3f, outDamping = 0.5f;
/// The fastest that it tilts, in degrees a second, and moves in and out, in metres a second.
constexpr float liftSpeed = 90;
constexpr float inSpeed = 10, outSpeed = 4;

/// Along `across` and up, `pitch` degrees down from the far end, `distance` long.
Vector3 Way(Vector3 across, Vector3 up, float pitch, float distance) {
    const float angle = glm::radians(pitch);
    return (across * std::cos(angle) + up * std::sin(angle)) * distance;
}

/// Damps towards the target, then keeps to `fastest` for the step.
float Approach(float current, float target, float damping, float fastest, float seconds) {
    const float next = Lerp(current, target, DampedShare(damping, seconds));
    const float step = std::clamp(next - current, -fastest * seconds, fastest * seconds);
    return std::abs(current + step - target) < 1e-4f ? target : current + step;
}

} // namespace

void FreeLookCamera::Advance(float seconds) {
    if (!target) return;
    Turn(seconds);

    const Quaternion frame =
        bindingMode == BindingMode::WorldSpace ? Quaternion() : target->Rotation();
    const Vector3 up = frame * WorldUp;
    const Vector3 aim = target->Position() + up * aimHeight;
    const bool wasCut = !_pivot || !(glm::distance(*_pivot, aim) < cutDistance);
    Trail(aim, up, seconds);

    const Vector3 offset = frame * AngleAxis(headingAxis.value, WorldUp) * OrbitOffset();
    const float height = glm::dot(offset, up), distance = glm::length(offset);
    const Vector3 flat = offset - up * height;
    const Vector3 across =
        glm::length(flat) > 1e-4f ? Normalized(flat) : frame * (Vector3(0, 0, -1));
    const float pitch = glm::degrees(std::atan2(height, glm::length(flat)));

    // From the true aim point: the damped one can lag into the ground on a slope.
    const Place best = BestPlace(aim, across, up, pitch, distance);
    if (wasCut) _place.reset();
    Settle(best, distance, seconds);

    const Vector3 way = Way(across, up, pitch + _place->lift, distance * _place->reach);
    GetTransform().SetPosition(*_pivot + way);
    GetTransform().SetRotation(LookRotation(-way, up));
}

std::optional<Vector3> FreeLookCamera::Focus() const {
    if (!target) return std::nullopt;
    const bool isLocked = bindingMode != BindingMode::WorldSpace;
    return target->Position() + (isLocked ? target->Up() : WorldUp) * aimHeight;
}

std::optional<Vector3> FreeLookCamera::Footing() const {
    if (!target) return std::nullopt;
    return target->Position();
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

float FreeLookCamera::Steepest() const {
    return glm::degrees(std::atan2(topOrbit.height - aimHeight, topOrbit.radius));
}

FreeLookCamera::Place FreeLookCamera::BestPlace(Vector3 aim, Vector3 across, Vector3 up,
                                                float pitch, float distance) const {
    // It looks over an obstacle by as much as the obstacle hides of its view at each height
    // between its own and the steepest: the lift is the sum, over those heights, of the share of
    // the ring hidden there and at every height below. A small move of the target changes a share
    // by a line or so, and so the lift by little, where a choice among heights would jump.
    const float range = std::max(Steepest() - pitch, 0.0f);
    const auto [hidden, free] = Room(aim, Way(across, up, pitch, distance), up);
    float lift = 0, covered = hidden;
    for (int step = 1; covered > 1e-3f && range > 0.1f; ++step) {
        lift += range * covered / liftSteps;
        if (step == liftSteps) break;
        covered *= Room(aim, Way(across, up, pitch + range * step / liftSteps, distance), up).first;
    }
    // From there it comes in by the share of its distance that what is still in the way leaves it
    // on average, though no nearer than `nearest`, and whatever stands between then fades. Where
    // that would put it inside something, or too near something big, it looks from a little
    // higher, and where the steepest is not enough to leave what it is in, it comes in front of
    // it, as with the ground.
    const float least = std::min(nearest, distance);
    const auto reachAt = [&](float lifted) {
        return std::max(distance * Room(aim, Way(across, up, pitch + lifted, distance), up).second,
                        least);
    };
    const auto placeAt = [&](float lifted, float reach) {
        return aim + Normalized(Way(across, up, pitch + lifted, 1)) * reach;
    };
    // Nearer than `room` to something big, it looks from higher up by the share of `room` that
    // it lacks, so that it rises as smoothly as it comes near.
    float reach = lift > 0 ? reachAt(lift) : std::max(distance * free, least);
    if (room > 0) {
        const float gap = Gap(placeAt(lift, reach));
        if (gap < room) {
            lift += (range - lift) * (1 - gap / room);
            reach = reachAt(lift);
        }
    }
    const auto inside = [&](float lifted, float reach) {
        return IsInside(aim, Way(across, up, pitch + lifted, 1), reach, obstacles);
    };
    if (inside(lift, reach)) {
        // The least lift that leaves what it would stand in, found by halving, and where even the
        // steepest does not, it comes in front.
        float low = lift, high = range;
        if (!inside(high, reachAt(high))) {
            for (int step = 0; step < insideSearch; ++step) {
                const float middle = (low + high) / 2;
                (inside(middle, reachAt(middle)) ? low : high) = middle;
            }
        }
        lift = high;
        reach = reachAt(lift);
        const Vector3 way = Way(across, up, pitch + lift, distance);
        if (IsInside(aim, way, reach, obstacles))
            reach = std::min(reach, Free(aim, way, obstacles));
    }
    const Vector3 way = Way(across, up, pitch + lift, distance);
    if (IsInside(aim, way, reach, thinObstacles))
        reach = std::min(reach, Free(aim, way, thinObstacles));
    return {lift, distance > 0 ? reach / distance : 1};
}

std::pair<float, float> FreeLookCamera::Room(Vector3 aim, Vector3 way, Vector3 up) const {
    const float length = glm::length(way);
    if (length < 1e-4f) return {0, 1};
    const Vector3 side = glm::length(glm::cross(way, up)) > 1e-4f
                             ? Normalized(glm::cross(way, up))
                             : Normalized(glm::cross(way, Vector3(1, 0, 0)));
    const Vector3 over = Normalized(glm::cross(side, way));
    // Lines alongside the one from the aim point to the camera, through a ring round both ends:
    // a target at an obstacle's edge leaves the lines to cross it one by one.
    float hidden = 0, free = 0;
    for (int line = 0; line <= ringLines; ++line) {
        const float angle = glm::two_pi<float>() * line / ringLines;
        const Vector3 beside = line == ringLines ? Vector3(0)
                                                 : side * (std::cos(angle) * ringWidth) +
                                                       over * (std::sin(angle) * ringHeight);
        const auto hit = Physics::Raycast(aim + beside, way, length, obstacles);
        hidden += hit ? 1 : 0;
        free += hit ? hit->distance / length : 1;
    }
    return {hidden / (ringLines + 1), free / (ringLines + 1)};
}

float FreeLookCamera::Gap(Vector3 place) const {
    if (!Physics::CheckSphere(place, room, bigObstacles)) return room;
    float low = 0, high = room;
    for (int step = 0; step < insideSearch; ++step) {
        const float middle = (low + high) / 2;
        (Physics::CheckSphere(place, middle, bigObstacles) ? high : low) = middle;
    }
    return low;
}

float FreeLookCamera::Free(Vector3 aim, Vector3 way, LayerMask layers) const {
    const float distance = glm::length(way);
    const auto hit = Physics::SphereCast(aim, clearance, way, distance, layers);
    return hit ? hit->distance : distance;
}

bool FreeLookCamera::IsInside(Vector3 aim, Vector3 way, float distance, LayerMask layers) const {
    // What it would stand in, the line to it from the aim point meets first.
    const auto there = Physics::Raycast(aim, way, distance, layers);
    return there && there->collider->GetVolume().Contains(aim + Normalized(way) * distance);
}

void FreeLookCamera::Settle(Place best, float distance, float seconds) {
    if (!_place) {
        _place = best;
        return;
    }
    // It gives way quickly and comes back slowly, so that a dip in what it would rather have, as
    // he walks along an obstacle, does not show.
    _place->lift = Approach(_place->lift, best.lift,
                            best.lift > _place->lift ? upDamping : downDamping, liftSpeed, seconds);
    const bool coming = best.reach < _place->reach;
    const float reach =
        Approach(_place->reach * distance, best.reach * distance, coming ? inDamping : outDamping,
                 coming ? inSpeed : outSpeed, seconds);
    _place->reach = distance > 0 ? reach / distance : 1;
}

} // namespace Engine
