#pragma once

#include <memory>

#include "engine/render/frame_contents.h"
#include "engine/render/texture.h"

namespace Engine {

/// What the last drawn frame took.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws frames with the OpenGL ES 3.0 context that is current, which must stay so for all its
/// life. It keeps depth and multisampling in buffers of its own, so a window needs neither.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the running scene into the window. A window of no size is left alone.
    void Draw(int width, int height);

    /// Draw into the renderer's own picture, from the running scene or from given contents. A frame
    /// of the running scene spreads the building of meshes over the next ones, so as not to hitch.
    void Render(int width, int height);
    void Render(const FrameContents& frame, int width, int height);
    /// Waits until the picture is finished.
    void Finish();
    /// The picture drawn last. Throws when there is none.
    Texture ReadPixels();

    const FrameStatistics& Statistics() const { return _statistics; }

private:
    struct Passes;

    void DrawLists(const Matrix4& toClip);

    std::unique_ptr<Passes> _passes;
    FrameContents _frame;
    FrameStatistics _statistics;
};

} // namespace Engine
