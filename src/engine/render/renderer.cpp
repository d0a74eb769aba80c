#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <malloc.h>

#include "engine/render/gl/list_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/model/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/rendering.h"

namespace Engine {
namespace {

/// A software rasteriser takes and frees many megabytes in every frame. By default the C library
/// hands them back to the system each time, and faulting them in again doubles the frame's cost.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

} // namespace

struct Renderer::Passes {
    Gl::TextureCache textures;
    Gl::MeshPass meshes{textures};
    Gl::ListPass lists{textures};
    ListBatcher batcher;
    std::optional<Gl::RenderTarget> target;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {
    KeepFreedMemory();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    if (width < 1 || height < 1) return;
    Render(width, height);
    _passes->target->CopyToWindow();
}

void Renderer::Render(int width, int height) {
    _frame.buildAllowance = 1;
    Rendering::Collect(_frame, {width, height});
    Render(_frame, width, height);
}

void Renderer::Render(const FrameContents& frame, int width, int height) {
    auto& [textures, meshes, lists, batcher, target] = *_passes;
    const int samples = QualitySettings::Current().samples;
    if (!target || !target->Matches(width, height, samples)) target.emplace(width, height, samples);
    textures.DropUnused();

    target->BeginWorld(frame.background);
    _statistics = {.drawCalls = meshes.Draw(frame)};
    for (const MeshDraw& draw : frame.meshes)
        _statistics.triangles += (*draw.mesh)->TriangleCount();
    batcher.BatchWorld(frame.lists.World(), frame.view.WorldToClip());
    DrawLists(frame.view.WorldToClip());

    target->BeginOverlays();
    Matrix4 pixelsToClip = glm::ortho<float>(0, width, 0, height);
    pixelsToClip[2][2] =
        0; // An overlay is never cut off, however far it is turned out of the screen.
    batcher.BatchOverlays(frame.lists.Overlays(), pixelsToClip);
    DrawLists(pixelsToClip);
}

void Renderer::Finish() {
    glFinish();
}

Texture Renderer::ReadPixels() {
    return _passes->target.value().ReadPixels();
}

void Renderer::DrawLists(const Matrix4& toClip) {
    _passes->lists.Draw(_passes->batcher, toClip);
    _statistics.drawCalls += _passes->batcher.Calls().size();
    _statistics.triangles += _passes->batcher.Indices().size() / 3;
}

} // namespace Engine
