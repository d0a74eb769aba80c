/*
 * Draws the calls of a batcher in their given order, through a vertex array that is set up once.
 * Each draw refills the same two buffers, so the recorded attributes stay valid. Each call then
 * picks its program, texture and depth test.
 */
#include "engine/render/gl/list_pass.h"

#include "engine/render/gl/shaders.h"

namespace Engine::Gl {
namespace {

std::shared_ptr<const Texture> MakeWhite() {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, {});
    return texture;
}

} // namespace

ListPass::ListPass(TextureCache& textures)
    : _textures(textures),
      _white(MakeWhite()),
      _picture(listShader, ""),
      _distanceField(listShader, "#define DISTANCE_FIELD") {
    constexpr std::size_t stride = sizeof(DrawVertex);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 3, GL_FLOAT, stride, offsetof(DrawVertex, position));
    SetAttribute(1, 2, GL_FLOAT, stride, offsetof(DrawVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, stride, offsetof(DrawVertex, color));
    SetAttribute(3, 1, GL_FLOAT, stride, offsetof(DrawVertex, edge));
}

void ListPass::Draw(const ListBatcher& batches, const Matrix4& toClip) {
    if (batches.Calls().empty()) return;
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, batches.Vertices(), GL_STREAM_DRAW);
    // The index buffer's binding is part of the bound vertex array, so `_layout` has to be bound
    // first.
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, batches.Indices(), GL_STREAM_DRAW);
    // Uniforms belong to a program, so both get the matrix before the calls switch between them.
    for (const Program* program : {&_picture, &_distanceField}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("toClip"), 1, false, &toClip[0].x);
    }
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Lists never write depth, so among themselves only the order of the calls decides what covers
    // what.
    glDepthMask(false);

    for (const ListBatcher::Call& call : batches.Calls()) {
        (call.state->mode == DrawMode::Picture ? _picture : _distanceField).Use();
        _textures.Bind(call.state->texture ? call.state->texture : _white);
        SetEnabled(GL_DEPTH_TEST, call.depthTest);
        // The offset is in bytes: a first index of 6 starts 24 bytes in.
        glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint32_t)));
    }
}

} // namespace Engine::Gl
