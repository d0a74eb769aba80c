/*
 * Makes its own context current before any drawing or reading, so callers may have used another
 * one in between.
 */
#include "engine/render/offscreen_renderer.h"

#include "engine/render/rendering.h"

namespace Engine {

void OffscreenRenderer::Draw(int width, int height) {
    _context.MakeCurrent();
    _renderer.Render(width, height);
    _renderer.Finish();
}

Texture OffscreenRenderer::Capture(int width, int height) {
    // A new frame keeps its default buildAllowance, whereas Renderer::Render sets 1 for the
    // running scene.
    FrameContents frame;
    Rendering::Collect(frame, {width, height});
    return Capture(frame, width, height);
}

Texture OffscreenRenderer::Capture(const FrameContents& frame, int width, int height) {
    _context.MakeCurrent();
    _renderer.Render(frame, width, height);
    return _renderer.ReadPixels();
}

} // namespace Engine
