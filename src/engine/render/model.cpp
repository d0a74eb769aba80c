#include "engine/render/model.h"

#include <malloc.h>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/frame_contents.h"
#include "engine/render/model/model_reader.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// Covers what `GetBounds` may have cut off.
constexpr float boundsMargin = 0.02f;
/// Near enough to a drawn model's surface for telling what hides what.
constexpr float sketchTolerance = 0.03f;
/// With a smaller radius on the screen, a model's vertices are close enough to carry its
/// highlights.
constexpr float leastPixelsForHighlights = 70;
/// A level that the view has left for this long is built again rather than kept: the meshes of
/// every distance at once would hold tens of megabytes, in main memory and in the driver's.
constexpr double secondsToRelease = 20;

/// The models that have levels built.
struct BuiltModels {
    std::vector<Ref<const Model>> models;
};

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

const ModelSketch& Model::Sketch() const {
    if (!_sketch) _sketch = SketchModel(_root, sketchTolerance);
    return *_sketch;
}

const ModelMeshes& Model::MeshesWithin(float tolerance) const {
    return Level(LevelWithin(tolerance));
}

std::size_t Model::LevelWithin(float tolerance) {
    std::size_t level = tolerances.size() - 1;
    while (level > 0 && tolerances[level] > tolerance) --level;
    return level;
}

const ModelMeshes& Model::Level(std::size_t level) const {
    _lastUsed[level] = Time::UnscaledNow();
    if (!_levels[level]) {
        _levels[level] = BuildMeshes(_root, tolerances[level]);
        if (!std::exchange(_isListed, true)) Static<BuiltModels>().models.push_back({this});
    }
    return *_levels[level];
}

void Model::ReleaseUnused() {
    std::vector<Ref<const Model>>& models = Static<BuiltModels>().models;
    const double since = Time::UnscaledNow() - secondsToRelease;
    bool released = false;
    for (const Ref<const Model>& model : models) {
        if (model) released |= model->ReleaseLevelsUnusedSince(since);
    }
    std::erase_if(models, [](const Ref<const Model>& model) { return !model; });
#ifdef __GLIBC__
    // The renderer keeps freed memory for the driver's frames (see renderer.cpp), and building
    // levels leaves holes among it that those frames do not fill. Handing the holes back when
    // levels go costs a few page faults in the next frame, that rarely.
    if (released) malloc_trim(0);
#endif
}

bool Model::ReleaseLevelsUnusedSince(double seconds) const {
    const auto coarsest = std::find_if(_levels.rbegin(), _levels.rend(),
                                       [](const auto& level) { return level.has_value(); });
    const auto kept = coarsest.base() - 1 - _levels.begin();
    bool released = false;
    for (std::ptrdiff_t level = 0; level < kept; ++level) {
        if (!_levels[level] || _lastUsed[level] >= seconds) continue;
        _levels[level].reset();
        released = true;
    }
    return released;
}

const ModelMeshes& Model::AffordableLevel(std::size_t wanted, FrameContents& frame) const {
    if (_levels[wanted] || frame.buildAllowance-- > 0) return Level(wanted);
    for (std::size_t step = 1; step < _levels.size(); ++step) {
        if (step <= wanted && _levels[wanted - step]) return Level(wanted - step);
        if (wanted + step < _levels.size() && _levels[wanted + step]) return Level(wanted + step);
    }
    return Level(wanted);
}

void Model::Submit(FrameContents& frame, const Matrix4& toWorld, const Appearance& look) const {
    const float scale = LargestScale(toWorld);
    const Vector3 center = toWorld * Vector4(GetBounds().center, 1);
    const float radius = (glm::length(GetBounds().extents) + boundsMargin) * scale;
    if (!(scale > 0 && look.color.a > 0 && frame.view.Sees(center, radius))) return;

    // What surrounds the camera or brushes past it is judged as if it were a little way off.
    const float distance = glm::distance(center, frame.view.Position());
    const float standOff = std::min(2 * radius, 10.0f);
    const float pixel = frame.view.PixelSizeAt(std::max(distance - radius * 0.8f, standOff));
    const ModelMeshes& meshes =
        AffordableLevel(LevelWithin(pixel * frame.coarseness / scale), frame);

    auto add = [&](const std::shared_ptr<const Mesh>& mesh, MeshStage stage, bool byPixel,
                   bool laysDepth = false) {
        // A solid goes by its far side, which puts the ground behind what stands on it.
        const float depth = stage == MeshStage::Solid ? distance + radius : distance;
        if (mesh) frame.meshes.push_back({&mesh, stage, byPixel, depth, toWorld, look, laysDepth});
    };
    const bool isGlossy = !look.unlit && (meshes.isGlossy || look.glaze.a > 0);
    const bool byPixel = isGlossy && radius > pixel * leastPixelsForHighlights;
    const bool isFaded = look.color.a < 1;
    add(meshes.solid, isFaded ? MeshStage::Sheer : MeshStage::Solid, byPixel, isFaded);
    add(meshes.shadow, MeshStage::Shadow, false);
    add(meshes.sheer, MeshStage::Sheer, byPixel);
}

void Model::Read(const Json& json, const Reader&) {
    _root = ReadModel(json, ReadIncludedModel);
}

} // namespace Engine
