/*
 * Keeps the two programs, the buffers and the vertex array that draw lists need from one frame to
 * the next.
 */
#pragma once

#include "engine/render/gl/texture_cache.h"
#include "engine/render/list_batcher.h"

namespace Engine::Gl {

/// Draws batched draw lists.
class ListPass {
public:
    explicit ListPass(TextureCache& textures);

    void Draw(const ListBatcher& batches, const Matrix4& toClip);

private:
    TextureCache& _textures;
    // Bound for calls without a texture, because both programs sample one.
    std::shared_ptr<const Texture> _white;
    Program _picture, _distanceField;
    VertexArray _layout;
    Buffer _vertices, _indices;
};

} // namespace Engine::Gl
