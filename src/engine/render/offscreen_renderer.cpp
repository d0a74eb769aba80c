#include "engine/render/offscreen_renderer.h"

namespace Engine {

void OffscreenRenderer::Draw(int width, int height) {
    _context.MakeCurrent();
    _renderer.Render(width, height);
    _renderer.Finish();
}

Texture OffscreenRenderer::Capture(int width, int height) {
    Draw(width, height);
    return _renderer.ReadPixels();
}

Texture OffscreenRenderer::Capture(const FrameContents& frame, int width, int height) {
    _context.MakeCurrent();
    _renderer.Render(frame, width, height);
    return _renderer.ReadPixels();
}

} // namespace Engine
