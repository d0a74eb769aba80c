/*
 * Holds the tuning numbers for movement and ground detection in one asset.
 * `GroundChecker::Initialize` copies its record field by field, so a later edit reaches a running
 * checker only through another call.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/layers.h"
#include "game/namespaces.h"

namespace Game::Scripts::Characters {

struct CharacterMovementStat {
    float MoveSpeed = 5;
    float SprintMoveSpeed = 10;
    float JumpForce = 7; ///< The height of a jump.
    int MaxExtraJump = 2;
    RECORD_FIELDS(MoveSpeed, SprintMoveSpeed, JumpForce, MaxExtraJump);
};

/// See `GroundChecker`.
struct CharacterGroundCheckerStat {
    float RayDistance = 10;
    float CenterRayDistance = 10;
    float OffsetDistance = 0.5f;
    float RayAngle = 35;
    float CheckInterval = 0.075f;
    // The character's own layer is taken out before casting, even if it is set here.
    LayerMask GroundLayer;
    // Measured from 0.5 above the base point, so 1.2 reaches 0.7 below it.
    float SlopeRayDistance = 1.2f;
    float ProbeAheadMultiplier = 1;
    RECORD_FIELDS(RayDistance, CenterRayDistance, OffsetDistance, RayAngle, CheckInterval,
                  GroundLayer, SlopeRayDistance, ProbeAheadMultiplier);
};

class CharacterStatsConfig final : public Asset {
public:
    CLASS_FIELDS(CharacterStatsConfig, Asset, MovementStat, GroundCheckerStat);

    CharacterMovementStat MovementStat;
    CharacterGroundCheckerStat GroundCheckerStat;
};

} // namespace Game::Scripts::Characters
