#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/frame_contents.h"
#include "engine/render/gl/texture_cache.h"

namespace Engine::Gl {

/// Draws a frame's meshes, all copies of one mesh with one call wherever the order allows it.
class MeshPass {
public:
    explicit MeshPass(TextureCache& textures);

    /// Gives the number of draw calls made.
    int Draw(const FrameContents& frame);

private:
    struct Upload {
        VertexArray layout;
        Buffer vertices, indices;
        GLenum indexType = 0; ///< None before the buffers are filled.
    };
    struct Instance {
        glm::mat3x4 toWorld; ///< Transposed.
        Vector4 hueUnlitHazy;
        Color32 tint, glaze;
    };
    /// Draws with equal keys can share a call.
    struct Key {
        MeshStage stage;
        float nearness; ///< Only where the order matters.
        int program;
        const MeshDraw* textured;
        const Mesh* mesh;
        bool isMirrored;
        bool laysDepth;

        auto operator<=>(const Key&) const = default;
    };
    struct Sorted {
        Key key;
        const MeshDraw* draw;
    };
    /// A run of `_sorted`, and of `_instances`, with one key.
    struct Call {
        std::size_t first, count;
    };

    void Sort(const FrameContents& frame);
    void PlanCalls();
    void UploadInstances();
    const Program& UseProgram(int index, const FrameContents& frame);
    /// Gives the type of the mesh's indices on the card.
    GLenum BindMesh(const std::shared_ptr<const Mesh>& mesh, std::size_t firstInstance);

    TextureCache& _textures;
    bool _isSoftware;
    UploadCache<Mesh, Upload> _meshes;
    std::array<std::optional<Program>, 8> _programs; ///< Compiled when first needed.
    Buffer _instanceBuffer;
    std::vector<Sorted> _sorted;
    std::vector<Call> _calls;
    std::vector<Instance> _instances;
};

} // namespace Engine::Gl
