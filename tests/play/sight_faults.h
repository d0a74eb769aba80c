#pragma once

#include <optional>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace Game::Scripts {

/// What keeps the gardener out of sight in the view of the main camera, or fades for nothing, each
/// fault with the name of its cause; empty when the view is right. Judged on the triangles of the
/// models as they are drawn, not on their boxes:
/// - " partly-hidden NAME": solid scenery hides one of the points of his figure (feet, knees, hips,
///   chest, head, and his sides);
/// - " pets NAME": pets and their coin labels hide more than a third of him;
/// - " needless-fade NAME": a faded model hides none of him and does not hold the camera.
std::string SightFaults(const Engine::Transform& gardener);

/// How far along the line from `from` to `to`, from 0 to 1, it first meets the model's triangles
/// as they are drawn, from either side; none when it misses them or the model is hidden.
std::optional<float> FirstHit(const Engine::MeshRenderer& renderer, Engine::Vector3 from,
                              Engine::Vector3 to);
/// Whether the point lies inside the model: every way out of it crosses its surface.
bool Encloses(const Engine::MeshRenderer& renderer, Engine::Vector3 point);

} // namespace Game::Scripts
