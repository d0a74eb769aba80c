#pragma once

#include <utility>

#include "engine/camera/camera_axis.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Circles a target and looks at it, on a surface drawn through three orbits. When an obstacle
/// stands between them, it comes in front of it, or looks over it from higher up where that would
/// bring it too near, so that it keeps out of walls and in sight of the target. It moves out of the
/// way quickly, and back slowly.
class FreeLookCamera : public VirtualCamera {
public:
    /// What the orbits are fixed to. Locked, they take the target's heading and its up as the
    /// world's, so a target that tips over takes the horizon with it.
    NESTED_ENUM(BindingMode, WorldSpace, LockToTargetWithWorldUp);
    /// Where recentring brings the heading: behind the target, or to 0.
    NESTED_ENUM(HeadingDefinition, TargetForward, WorldForward);

    struct Orbit {
        float height = 0; ///< Above the target.
        float radius = 0;
        RECORD_FIELDS(height, radius);
    };

    /// Brings the heading back by itself while the player is not turning it.
    struct Recentering {
        bool enabled = false;
        float time = 1; ///< About how many seconds it takes.
        RECORD_FIELDS(enabled, time);
    };

    CLASS_FIELDS(FreeLookCamera, VirtualCamera, target, aimHeight, bottomOrbit, middleOrbit,
                 topOrbit, headingAxis, verticalAxis, bindingMode, headingDefinition, recentering,
                 sideDamping, heightDamping, obstacles, clearance);

    void Advance(float seconds) override;
    /// The point that it looks at, from the target as it is now.
    std::optional<Vector3> Focus() const override;
    void RecenterNow();

    Ref<Transform> target;
    float aimHeight = 1; ///< It looks at the point this far above the target.
    Orbit bottomOrbit{0.5f, 3};
    Orbit middleOrbit{3, 6};
    Orbit topOrbit{8, 3};

    /// Degrees in 0..360. At 0 the camera looks along z, and it looks to the right as they grow.
    CameraAxis headingAxis;
    /// From 0 on the bottom orbit to 1 on the top one.
    CameraAxis verticalAxis;
    BindingMode bindingMode = BindingMode::WorldSpace;
    HeadingDefinition headingDefinition = HeadingDefinition::TargetForward;
    Recentering recentering;

    /// Seconds by which it trails a target that moves along the ground, or up and down.
    float sideDamping = 0;
    float heightDamping = 0;

    LayerMask obstacles;
    float clearance = 0.3f; ///< The distance that it keeps from them.

private:
    float CenteredHeading() const;
    void Turn(float seconds);
    void Trail(Vector3 aim, Vector3 up, float seconds);
    /// The camera's place relative to the aim point at heading 0.
    Vector3 OrbitOffset() const;
    /// Where the camera goes, from the aim point, instead of `way`.
    Vector3 AvoidObstacles(Vector3 aim, Vector3 way, Vector3 up, float seconds);
    /// The share of `way` that the camera can travel from the aim point.
    float FreeShare(Vector3 aim, Vector3 way) const;
    /// The lift, in degrees, and the reach that it would rather have now.
    std::pair<float, float> BestPlace(Vector3 aim, Vector3 way, Vector3 up) const;
    /// Moves towards that place: quickly when `blocked` where it is, and else slowly and late.
    void Settle(float lift, float reach, bool blocked, float seconds);

    std::optional<Vector3> _pivot; ///< The aim point after damping.
    float _lift = 0;     ///< Degrees by which it looks down more steeply, over an obstacle.
    float _reach = 1;    ///< The share of its distance that obstacles leave it, once lifted.
    float _clearFor = 0; ///< Seconds for which it has wanted to be elsewhere, out of the way.
};

} // namespace Engine
