/*
 * Divides the room among the children along one axis and fits each by itself across the other.
 * Measuring and placing both go through `MeasureChild`, so a group asks for room by the same rules
 * by which it hands it out.
 */
#include "engine/ui/linear_layout_group.h"

#include "engine/ui/content_size_fitter.h"

namespace Engine {

void LinearLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

void LinearLayoutGroup::SetChildSize(ChildSize width, ChildSize height) {
    _childWidth = width;
    _childHeight = height;
    SetDirty();
}

LayoutSize LinearLayoutGroup::MeasureChildren(RectAxis axis) {
    LayoutSize total;
    // Zero before the first child, so spacing falls only between them: three children of 50 with a
    // spacing of 10 ask for 170.
    float gap = 0;
    for (RectTransform* child : RectChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        if (axis == _direction) {
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
            gap = _spacing;
        } else {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        }
    }
    return total;
}

LayoutSize LinearLayoutGroup::MeasureChild(RectTransform& child, RectAxis axis) const {
    const ChildSize rule = axis == Horizontal ? _childWidth : _childHeight;
    const bool fitsItself = child.parts.fitter && child.parts.fitter->Fits(axis);
    // A child with a fitter on this axis sets its own length, so its rule is passed over. Equal
    // minimum and preferred sizes with no share keep the length fixed.
    if (fitsItself || rule == ChildSize::Own) {
        const float size = fitsItself ? Layout::Measure(child, axis).preferred : child.Size()[axis];
        return {size, size, 0};
    }
    LayoutSize size = Layout::Measure(child, axis);
    // A larger share from a `LayoutElement` is kept.
    if (rule == ChildSize::Expand) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

void LinearLayoutGroup::PlaceChildren(RectAxis axis) {
    axis == _direction ? PlaceAlong(axis) : PlaceAcross(axis);
}

void LinearLayoutGroup::PlaceAlong(RectAxis axis) {
    const float room = Room(axis);
    const LayoutSize total = MeasureChildren(axis);
    // All grow from their least to their preferred size together; then the flexible ones go on.
    const float growth = InverseLerp(total.min, total.preferred, room);
    // If 120 is left over and the shares are 1 and 2, `share` is 40 and the children gain 40 and
    // 80. If the room is 150 between a total minimum of 100 and a preferred 200, `growth` is 0.5
    // and nothing is left to share.
    const float share =
        total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    // The totals include the spacing, so the row or column is aligned as one block.
    float inset =
        AlignedInset(axis, Lerp(total.min, total.preferred, growth) + share * total.flexible);
    for (RectTransform* child : RectChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float length = Lerp(size.min, size.preferred, growth) + share * size.flexible;
        child->Place(axis, inset, length);
        inset += length + _spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(RectAxis axis) {
    const float room = Room(axis);
    for (RectTransform* child : RectChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        // A flexible child fills the room and others stop at its edge, but the minimum wins: in a
        // room of 80, a preferred 120 with a minimum of 100 gets 100.
        const float wanted = size.flexible > 0 ? room : std::min(size.preferred, room);
        const float length = std::max(wanted, size.min);
        child->Place(axis, AlignedInset(axis, length), length);
    }
}

} // namespace Engine
