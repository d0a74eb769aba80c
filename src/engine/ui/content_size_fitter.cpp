/*
 * Sets a rectangle to its measured preferred size on the chosen axes, and marks the layout dirty
 * when that choice changes or the fitter is enabled.
 */
#include "engine/ui/content_size_fitter.h"

namespace Engine {

void ContentSizeFitter::SetFits(RectAxis axis, bool fits) {
    (axis == Horizontal ? _horizontal : _vertical) = fits;
    Layout::MarkDirty(GetRectTransform());
}

void ContentSizeFitter::Fit(RectAxis axis) {
    RectTransform& rect = GetRectTransform();
    if (Fits(axis)) rect.SetSize(axis, Layout::Measure(rect, axis).preferred);
}

void ContentSizeFitter::OnEnable() {
    GetRectTransform().parts.fitter = this;
    Layout::MarkDirty(GetRectTransform());
}

} // namespace Engine
