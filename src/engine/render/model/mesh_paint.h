#pragma once

#include <functional>
#include <span>

#include "engine/render/model/mesh.h"

namespace Engine {

/// A value for every point of space that changes about as fast as a distance does.
using ScalarField = std::function<float(Vector3)>;

/// Paints a marking with a crisp edge by cutting the triangles where `field` equals one of the
/// rising `levels`. The paint starts at the first level, stops at the second, and so on; the
/// colour's alpha is how well it covers.
void PaintBetweenLevels(Mesh& mesh, const ScalarField& field, std::span<const float> levels,
                        Color color, float tolerance);

/// Paints a soft marking: not at all where `field` is 0 or less, fully where it is 1 or more.
void PaintSoftly(Mesh& mesh, const ScalarField& field, Color color);

/// Up to `count` points spread evenly over those parts of a surface that `accepts` allows.
std::vector<Vector3> SpreadPoints(const Mesh& mesh, int count, int seed,
                                  const std::function<bool(Vector3)>& accepts);

} // namespace Engine
