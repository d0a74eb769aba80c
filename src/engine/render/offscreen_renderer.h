#pragma once

#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A renderer with a graphics context of its own that needs no display. Making one is what first
/// touches the graphics driver, and throws when there is none.
class OffscreenRenderer {
public:
    ~OffscreenRenderer() { _context.MakeCurrent(); }

    /// Draws the running scene to the end, as a window would.
    void Draw(int width, int height);
    /// A picture of the running scene, or of given contents.
    Texture Capture(int width, int height);
    Texture Capture(const FrameContents& frame, int width, int height);

    const FrameStatistics& Statistics() const { return _renderer.Statistics(); }

private:
    Gl::OffscreenContext _context;
    Renderer _renderer;
};

} // namespace Engine
