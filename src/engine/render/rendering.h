#pragma once

#include "engine/core/event.h"
#include "engine/render/draw_list.h"

namespace Engine {

struct FrameContents;

/// Where the scene and the renderer meet.
class Rendering {
public:
    /// Raised for each frame that is drawn, and for no other. Handlers add their draw lists.
    static Event<DrawQueue&>& OnDraw();

    /// Refills `frame` with what the camera sees on a screen of `size` pixels, and the overlays.
    static void Collect(FrameContents& frame, Vector2 size);
};

} // namespace Engine
