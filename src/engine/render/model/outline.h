#pragma once

// Flat curves from which solids are turned or extruded. A `tolerance` is how far, in the curve's
// own units, the straight pieces may stray from the true curve.

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
};

/// Runs anticlockwise round the inside. A sharp corner is two points at one place.
using Outline = std::vector<OutlinePoint>;

/// The number of straight pieces for a whole circle.
int CircleSegments(float radius, float tolerance);

/// Adds an arc, both ends included. Angles are radians from the x axis.
void AddArc(Outline& outline, Vector2 center, float radius, float from, float to, float tolerance);

/// Straight lines through `corners`, each corner rounded with `radius` or as much of it as fits.
Outline RoundedOutline(std::span<const Vector2> corners, float radius, bool closed,
                       float tolerance);

/// A smooth curve through `points`.
Outline SmoothOutline(std::span<const Vector2> points, bool closed, float tolerance);

/// Points along a smooth curve through `points`, which may carry a fourth value such as a radius.
std::vector<Vector4> SampleCurve(std::span<const Vector4> points, bool closed, float tolerance);

/// Positive when the points run anticlockwise.
float SignedArea(std::span<const Vector2> points);

/// Fills a closed outline; gives three indices into it for each triangle.
std::vector<int> Triangulate(const Outline& outline);

} // namespace Engine
