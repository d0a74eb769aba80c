#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A place and an orientation.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
};

/// A convex solid around its own origin, in world units.
struct Shape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    /// Half the size along each axis. A capsule stands along y; x is the radius of the round kinds.
    Vector3 extents;

    bool operator==(const Shape&) const = default;
    float Radius() const { return extents.x; }
    /// How far the centres of the two round ends lie from the origin; 0 for a sphere.
    float HalfShaft() const { return std::max(extents.y - extents.x, 0.0f); }
};

/// A shape somewhere in the world.
struct Volume {
    Shape shape;
    Pose pose;

    bool operator==(const Volume&) const = default;
    Bounds GetBounds() const;
    bool Contains(Vector3 point) const;
    /// The outward direction at a point on its surface.
    Vector3 NormalAt(Vector3 point) const;
    /// False when a number in it is not finite or is too large to simulate.
    bool IsSound() const;
};

/// Whether every coordinate is finite and small enough for the simulation's arithmetic.
bool IsWithinWorld(Vector3 vector);

} // namespace Engine
