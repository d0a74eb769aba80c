#pragma once

// The white solids that models are made of, centred on the origin with y as their axis unless
// points say otherwise. Each is as coarse as `tolerance` allows.

#include "engine/render/model/mesh.h"
#include "engine/render/model/outline.h"

namespace Engine::Shapes {

Mesh Ellipsoid(Vector3 size, float tolerance);
/// An ellipsoid that is narrower at the top, by `taper` from 0 to 1.
Mesh Egg(Vector3 size, float taper, float tolerance);
Mesh Box(Vector3 size, float rounding, float tolerance);
/// Two balls and the skin stretched between them.
Mesh Limb(Vector3 from, Vector3 to, float fromRadius, float toRadius, float tolerance);
/// A cone when `topRadius` is 0.
Mesh Cylinder(float radius, float topRadius, float height, float rounding, float tolerance);
/// Lies flat. Less than 360 `degrees` of it is centred on +z and has round ends.
Mesh Torus(float radius, float tubeRadius, float degrees, float tolerance);
/// Turns a profile of (radius, y) points about the y axis.
Mesh Lathe(const Outline& profile, float tolerance);
/// A round-ended hose along `path`, whose fourth values are its radii.
Mesh Tube(std::span<const Vector4> path, float tolerance);
/// An outline in the xy plane given a depth along z, with its rims rounded.
Mesh Extrusion(const Outline& outline, float depth, float rounding, float tolerance);
/// Flat, and seen from above only; a ring when `innerRadius` is not 0.
Mesh Disc(float radius, float innerRadius, float tolerance);
/// A flat oval that fades out towards its edge.
Mesh Blob(Vector2 size, float tolerance);

} // namespace Engine::Shapes
