/*
 * Holds what layout groups have in common: padding, alignment and the list of children that take
 * part. `Measure` and `Arrange` refill that list before they call the derived class, which relies
 * on it.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_element.h"

namespace Engine {

void LayoutGroup::SetPadding(Margins padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

LayoutSize LayoutGroup::Measure(RectAxis axis) {
    CollectChildren();
    LayoutSize size = MeasureChildren(axis);
    // Padding adds to the lengths but not to `flexible`, which is a share.
    size.min += _padding.Total()[axis];
    size.preferred += _padding.Total()[axis];
    return size;
}

void LayoutGroup::Arrange(RectAxis axis) {
    CollectChildren();
    axis == Horizontal ? SetLayoutHorizontal() : SetLayoutVertical();
}

void LayoutGroup::OnEnable() {
    // Registered before it is marked, since `MarkDirty` ignores a root with neither a group nor a
    // fitter.
    GetRectTransform().parts.layoutGroup = this;
    SetDirty();
}

void LayoutGroup::OnDisable() {
    GetRectTransform().parts.layoutGroup = nullptr;
    SetDirty();
}

float LayoutGroup::Room(RectAxis axis) const {
    return (GetRectTransform().Size() - _padding.Total())[axis];
}

float LayoutGroup::AlignedInset(RectAxis axis, float length) const {
    const Vector2 point = AnchorPoint(_childAlignment);
    const float spare = Room(axis) - length;
    // Anchor points count upwards but insets downwards, hence `1 - point.y`. A length of 40
    // centred in a room of 100 with a left padding of 10 starts at 10 + 60 * 0.5 = 40; one that is
    // too long sticks out equally on both sides.
    return axis == Horizontal ? _padding.left + spare * point.x
                              : _padding.top + spare * (1 - point.y);
}

void LayoutGroup::CollectChildren() {
    _children.clear();
    for (const Ref<RectTransform>& child : GetRectTransform().Children()) {
        const LayoutElement* element = child->parts.layoutElement.Get();
        if (!element || !element->IgnoresLayout()) _children.push_back(child.Get());
    }
}

} // namespace Engine
