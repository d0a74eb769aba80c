#include "engine/render/model.h"

#include "engine/render/frame_contents.h"
#include "engine/render/model/model_reader.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// Covers what `GetBounds` may have cut off.
constexpr float boundsMargin = 0.02f;
/// With a smaller radius on the screen, a model's vertices are close enough to carry its
/// highlights.
constexpr float leastPixelsForHighlights = 70;

Json ReadIncludedModel(const std::string& path) {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(path);
    if (!file) throw JsonError("there is no such model");
    return Json::Parse(file->text);
}

float LargestScale(const Matrix4& matrix) {
    auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

} // namespace

const Bounds& Model::GetBounds() const {
    if (!_bounds) _bounds = MeasureModel(_root);
    return *_bounds;
}

const ModelMeshes& Model::MeshesWithin(float tolerance) const {
    std::size_t level = tolerances.size() - 1;
    while (level > 0 && tolerances[level] > tolerance) --level;
    if (!_levels[level]) _levels[level] = BuildMeshes(_root, tolerances[level]);
    return *_levels[level];
}

void Model::Submit(FrameContents& frame, const Matrix4& toWorld, const Appearance& look) const {
    const float scale = LargestScale(toWorld);
    const Vector3 center = toWorld * Vector4(GetBounds().center, 1);
    const float radius = (glm::length(GetBounds().extents) + boundsMargin) * scale;
    if (!(scale > 0 && look.color.a > 0 && frame.view.Sees(center, radius))) return;

    // Scenery that surrounds the camera is judged as if it were a little way off.
    const float distance = glm::distance(center, frame.view.Position());
    const float standOff = std::min(radius, 10.0f);
    const float pixel = frame.view.PixelSizeAt(std::max(distance - radius * 0.8f, standOff));
    const ModelMeshes& meshes = MeshesWithin(pixel * frame.coarseness / scale);

    auto add = [&](const std::shared_ptr<const Mesh>& mesh, MeshStage stage, bool byPixel) {
        if (mesh) frame.meshes.push_back({&mesh, stage, byPixel, distance, toWorld, look});
    };
    const bool isGlossy = !look.unlit && (meshes.isGlossy || look.glaze.a > 0);
    const bool byPixel = isGlossy && radius > pixel * leastPixelsForHighlights;
    add(meshes.solid, look.color.a < 1 ? MeshStage::Sheer : MeshStage::Solid, byPixel);
    add(meshes.shadow, MeshStage::Shadow, false);
    add(meshes.sheer, MeshStage::Sheer, byPixel);
}

void Model::Read(const Json& json, const Reader&) {
    _root = ReadModel(json, ReadIncludedModel);
}

} // namespace Engine
