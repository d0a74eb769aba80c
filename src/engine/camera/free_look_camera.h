#pragma once

#include <optional>
#include <utility>

#include "engine/camera/camera_axis.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Circles a target and looks at it, on a surface drawn through three orbits. Where an obstacle
/// stands between them, it looks over it from higher up, no steeper than the top orbit, by as much
/// as the obstacle covers of its view, and comes in front of what is still in the way, no nearer
/// than `nearest`. Thin things only keep it out of them. It judges the room that it has from a
/// ring of sight lines, so that its place changes little for a small move of the target, and it
/// moves no faster than a set speed, so that it never jumps.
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
                 sideDamping, heightDamping, obstacles, thinObstacles, bigObstacles, clearance,
                 room, nearest);

    void Advance(float seconds) override;
    /// The point that it looks at, from the target as it is now.
    std::optional<Vector3> Focus() const override;
    /// The target, which stands at the foot of what it follows.
    std::optional<Vector3> Footing() const override;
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

    /// What it looks over or comes in front of, such as the ground, houses and walls.
    LayerMask obstacles;
    /// What it only keeps out of, such as trunks and posts, which should fade while between.
    LayerMask thinObstacles;
    /// What it keeps `room` from where it can, by looking from higher up the nearer it is, so that
    /// nothing big fills the screen, such as a house.
    LayerMask bigObstacles;
    float clearance = 0.3f; ///< The distance that it keeps from them.
    float room = 0;
    /// The least distance to the point that it looks at that obstacles bring it to, unless the
    /// ground leaves no more room.
    float nearest = 0;

private:
    /// Degrees by which it looks down more steeply than its orbits, and the share of their
    /// distance at which it stands.
    struct Place {
        float lift = 0, reach = 1;
    };

    float CenteredHeading() const;
    void Turn(float seconds);
    void Trail(Vector3 aim, Vector3 up, float seconds);
    /// The camera's place relative to the aim point at heading 0.
    Vector3 OrbitOffset() const;
    /// Where it would rather be, from the aim point, than `pitch` degrees down at `distance`
    /// along `across`.
    Place BestPlace(Vector3 aim, Vector3 across, Vector3 up, float pitch, float distance) const;
    /// The share of a ring round the camera's place that obstacles hide from the aim point, and
    /// the share of its distance that they leave it on average.
    std::pair<float, float> Room(Vector3 aim, Vector3 way, Vector3 up) const;
    /// How far a place is from the nearest of `bigObstacles`, up to `room`.
    float Gap(Vector3 place) const;
    /// How far it can come from the aim point along `way` and keep out of `layers`.
    float Free(Vector3 aim, Vector3 way, LayerMask layers) const;
    /// Whether a place at `distance` along `way` from the aim point is inside one of `layers`.
    bool IsInside(Vector3 aim, Vector3 way, float distance, LayerMask layers) const;
    /// Moves towards that place, no faster than its set speeds, `distance` being its orbits'.
    void Settle(Place best, float distance, float seconds);
    /// The steepest that obstacles make it look down, in degrees: its top orbit's.
    float Steepest() const;

    std::optional<Vector3> _pivot; ///< The aim point after damping.
    std::optional<Place> _place;   ///< Where it is now.
};

} // namespace Engine
