/*
 * Keeps sizes that replace the measured ones of its rectangle. While enabled it is registered in
 * `parts`, where `Layout::Measure` and the parent's layout group find it.
 */
#include "engine/ui/layout_element.h"

namespace Engine {

void LayoutElement::SetMinSize(Vector2 size) {
    _min = size;
    Layout::MarkDirty(GetRectTransform());
}

void LayoutElement::SetPreferredSize(Vector2 size) {
    _preferred = size;
    Layout::MarkDirty(GetRectTransform());
}

void LayoutElement::SetFlexibleSize(Vector2 shares) {
    _flexible = shares;
    Layout::MarkDirty(GetRectTransform());
}

LayoutSize LayoutElement::Overrule(LayoutSize size, RectAxis axis) const {
    // Zero is a real value and overrules. A preferred size of (120, -1) sets the width and leaves
    // the height as measured.
    if (_min[axis] >= 0) size.min = _min[axis];
    if (_preferred[axis] >= 0) size.preferred = _preferred[axis];
    if (_flexible[axis] >= 0) size.flexible = _flexible[axis];
    return size;
}

void LayoutElement::OnEnable() {
    GetRectTransform().parts.layoutElement = this;
    Layout::MarkDirty(GetRectTransform());
}

void LayoutElement::OnDisable() {
    GetRectTransform().parts.layoutElement = nullptr;
    Layout::MarkDirty(GetRectTransform());
}

} // namespace Engine
