#pragma once

#include <array>
#include <optional>

#include "engine/render/model/model_builder.h"
#include "engine/scene/asset.h"

namespace Engine {

struct Appearance;
struct FrameContents;

/// Coloured, rounded shapes that are drawn as one mesh; docs/models.md describes the format.
/// Loading only checks it: each level of detail is built when it is first drawn, and dropped
/// again when no frame has drawn it for a while.
class Model final : public Asset {
public:
    const Bounds& GetBounds() const;
    /// The coarsest level of detail that stays within `tolerance` of the true shape. It lasts at
    /// least until the end of the frame.
    const ModelMeshes& MeshesWithin(float tolerance) const;
    /// Its shape, coarsely, piece by piece; built when first asked for and kept.
    const ModelSketch& Sketch() const;

    /// Adds one copy to a frame, as detailed as its size on the screen calls for, if it is in view.
    void Submit(FrameContents& frame, const Matrix4& toWorld, const Appearance& look) const;

    /// For the frame loop, after drawing. Drops the levels of detail that nothing has asked for
    /// in a while, but never the coarsest one that a model has, so that none has to wait.
    static void ReleaseUnused();

private:
    void Read(const Json& json, const Reader& reader) override;

    static std::size_t LevelWithin(float tolerance);
    const ModelMeshes& Level(std::size_t level) const;
    /// The wanted level, or the nearest that exists when the frame has no time left to build it.
    const ModelMeshes& AffordableLevel(std::size_t wanted, FrameContents& frame) const;
    /// Whether it released any.
    bool ReleaseLevelsUnusedSince(double seconds) const;

    /// Twice the tolerance takes about half the triangles. The steps are closer among the coarse
    /// levels, which take little memory and serve most of what is in view.
    static constexpr std::array tolerances{0.0004f, 0.001f, 0.002f, 0.004f, 0.008f, 0.012f, 0.016f,
                                           0.023f,  0.032f, 0.045f, 0.064f, 0.1f,   0.16f};

    ModelPart _root;
    mutable std::optional<Bounds> _bounds;
    mutable std::optional<ModelSketch> _sketch;
    mutable std::array<std::optional<ModelMeshes>, tolerances.size()> _levels;
    mutable std::array<double, tolerances.size()> _lastUsed{}; ///< In unscaled seconds.
    mutable bool _isListed = false; ///< Among the models that `ReleaseUnused` looks at.
};

} // namespace Engine
