/*
 * Feels the ground by counting the solids that touch a trigger and by casting five rays. `Update`
 * drops destroyed contacts first, then recasts: every frame in the air, at intervals while
 * something is touched. Losing the last contact arms the landing event, which the next contact
 * fires. The slope probe is separate and changes no state.
 */
#include "game/character/ground_checker.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace Game::Scripts::Characters {
namespace {

constexpr float slopeProbeHeight = 0.5f;

} // namespace

void GroundChecker::Initialize(const CharacterGroundCheckerStat& stat) {
    rayDistance = stat.RayDistance;
    centerRayDistance = stat.CenterRayDistance;
    offsetDistance = stat.OffsetDistance;
    rayAngle = stat.RayAngle;
    checkInterval = stat.CheckInterval;
    groundLayer = stat.GroundLayer;
    slopeRayDistance = stat.SlopeRayDistance;
    probeAheadMultiplier = stat.ProbeAheadMultiplier;
}

Vector3 GroundChecker::AdjustMoveToGround(Vector3 moveDirection, Vector3 gravityDir,
                                          Vector3 basePosition, bool enable, float speed,
                                          float deltaTime) const {
    if (!enable) return moveDirection;
    // Starts 0.5 against gravity, so that rising ground is still below the probe. At speed 5, a
    // frame of 0.02 s and a multiplier of 1, it lies 0.1 ahead.
    const Vector3 probe = basePosition - gravityDir * slopeProbeHeight +
                          moveDirection * (speed * deltaTime * probeAheadMultiplier);
    const auto hit = Physics::Raycast(probe, gravityDir, slopeRayDistance, GroundMask());
    return hit ? Normalized(ProjectOnPlane(moveDirection, hit->normal)) : moveDirection;
}

void GroundChecker::LandToGround() {
    if (std::exchange(_canLanding, false)) OnLandingToGround();
}

void GroundChecker::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger() || other.GetGameObject().Layer() == _characterLayer) return;
    _contacts.emplace_back(other);
    ++_counter;
    OnTriggerEnterEvent();
    LandToGround();
}

void GroundChecker::OnTriggerExit(Collider& other) {
    // Colliders ignored on entry are not in the list, so they erase nothing and the counter keeps
    // matching it.
    LoseContacts(std::erase(_contacts, Ref<Collider>(other)));
}

void GroundChecker::Awake() {
    _characterLayer = Layers::Index("Character");
}

void GroundChecker::Update() {
    // The reference to a destroyed collider equals an empty one, and no exit call is relied on for
    // it.
    LoseContacts(std::erase(_contacts, Ref<Collider>()));
    if (_counter > 0 && Time::Now() - _lastCheckTime < checkInterval) return;
    CastRays();
    _lastCheckTime = Time::Now();
}

void GroundChecker::LoseContacts(size_t count) {
    for (; count > 0; --count) {
        // Losing two contacts at once takes the counter from 2 to 1 to 0, and only the last step
        // arms the landing.
        _canLanding = --_counter == 0;
        OnTriggerExitEvent();
    }
}

void GroundChecker::CastRays() {
    const Vector3 down = characterGravity->Down();
    const Vector3 center =
        GetTransform().Position() + FromToRotation(-WorldUp, down) * sphereCollider->Center();
    const auto slant = [&](float x, float z) {
        return Euler({x * rayAngle, 0, z * rayAngle}) * down;
    };
    _rayDirections = {slant(1, 1), slant(1, -1), slant(-1, 1), slant(-1, -1)};

    countHitsGround = Physics::Raycast(center, down, centerRayDistance, GroundMask()) ? 1 : 0;
    for (const Vector3& direction : _rayDirections) {
        // Only the sideways part of the slant shifts the origin, so it stays level with the
        // centre.
        const Vector3 origin =
            center + Normalized(ProjectOnPlane(direction, down)) * offsetDistance;
        if (Physics::Raycast(origin, direction, rayDistance, GroundMask())) ++countHitsGround;
    }
}

LayerMask GroundChecker::GroundMask() const {
    // With the character on layer 3, mask bits 1001 become 0001. The layer index must have been
    // read in `Awake`.
    return {groundLayer.bits & ~(1u << _characterLayer)};
}

} // namespace Game::Scripts::Characters
