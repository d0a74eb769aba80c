#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "game/character/character_gravity.h"
#include "game/character/character_stats_config.h"

namespace Game::Scripts::Characters {

/// Tells whether the character stands on something. Two tests must agree: the trigger at its feet
/// touches a solid, and at least three of five rays along gravity hit the ground layers.
class GroundChecker final : public Component, public ITriggerListener {
public:
    CLASS_FIELDS(GroundChecker, Component, sphereCollider, characterGravity);

    void Initialize(const CharacterGroundCheckerStat& stat);

    bool IsGrounded() const { return _counter > 0 && countHitsGround >= 3; }
    /// Lays a walking direction along the ground that the next step leads to, if `enable` is set.
    Vector3 AdjustMoveToGround(Vector3 moveDirection, Vector3 gravityDir, Vector3 basePosition,
                               bool enable, float speed, float deltaTime) const;
    /// Raises `OnLandingToGround` if contact has been lost since the last landing.
    void LandToGround();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Not raised for the very first contact.
    Event<> OnLandingToGround;
    /// Raised for each solid that the feet come to touch, or leave.
    Event<> OnTriggerEnterEvent;
    Event<> OnTriggerExitEvent;

private:
    void Awake() override;
    void Update() override;

    void LoseContacts(size_t count);
    void CastRays();
    LayerMask GroundMask() const;

    Ref<SphereCollider> sphereCollider; ///< The rays start round its centre.
    Ref<CharacterGravity> characterGravity;

    float rayDistance = 10;       ///< The length of the four slanted rays.
    float centerRayDistance = 10; ///< The length of the straight one.
    float offsetDistance = 0.5f;  ///< How far from the centre the slanted rays start.
    float rayAngle = 35;
    float checkInterval = 0.075f; ///< Seconds between casts while the feet touch something.
    LayerMask groundLayer;
    float slopeRayDistance = 1.2f;
    float probeAheadMultiplier = 1; ///< How many steps ahead the slope is felt.

    int _characterLayer = 0;
    int _counter = 0;
    std::vector<Ref<Collider>> _contacts; ///< Those counted, to notice when one is destroyed.
    bool _canLanding = false;
    int countHitsGround = 0;
    double _lastCheckTime = 0;
    std::array<Vector3, 4> _rayDirections;
};

} // namespace Game::Scripts::Characters
