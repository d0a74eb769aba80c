#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// The room that a rectangle asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0; ///< Its share of the room that is left over.
};

/// Runs layout groups and size fitters: once a frame, and only those that something has changed.
class Layout {
public:
    /// Has whatever lays out this rectangle, or is on it, run again before the frame is drawn.
    static void MarkDirty(RectTransform& rect);
    /// Lays out the rectangle's children at once, and whatever else is waiting.
    static void Rebuild(RectTransform& rect);
    /// Runs everything that is waiting.
    static void Flush();

    /// What a rectangle asks for: the answer of its layout group or else its graphic, overruled by
    /// the values that its `LayoutElement` gives.
    static LayoutSize Measure(RectTransform& rect, RectAxis axis);
};

} // namespace Engine
