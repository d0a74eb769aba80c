#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// What a row or column does with the size of its children along one axis: leaves each its `Own`,
/// gives each what it has `Preferred`, or also makes all `Expand` into the room that is left over.
NAMED_ENUM(ChildSize, Own, Preferred, Expand);

/// Lines its children up along one axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    CLASS_FIELDS(LinearLayoutGroup, LayoutGroup, _spacing, _childWidth, _childHeight);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    void SetChildSize(ChildSize width, ChildSize height);

protected:
    explicit LinearLayoutGroup(RectAxis direction) : _direction(direction) {}

    LayoutSize MeasureChildren(RectAxis axis) override;
    void SetLayoutHorizontal() override { PlaceChildren(Horizontal); }
    void SetLayoutVertical() override { PlaceChildren(Vertical); }

private:
    LayoutSize MeasureChild(RectTransform& child, RectAxis axis) const;
    void PlaceChildren(RectAxis axis);
    void PlaceAlong(RectAxis axis);
    void PlaceAcross(RectAxis axis);

    RectAxis _direction;
    float _spacing = 0;
    ChildSize _childWidth = ChildSize::Expand;
    ChildSize _childHeight = ChildSize::Expand;
};

/// A row, from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    CLASS_FIELDS(HorizontalLayoutGroup, LinearLayoutGroup);
    HorizontalLayoutGroup() : LinearLayoutGroup(Horizontal) {}
};

/// A column, from the top down.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    CLASS_FIELDS(VerticalLayoutGroup, LinearLayoutGroup);
    VerticalLayoutGroup() : LinearLayoutGroup(Vertical) {}
};

} // namespace Engine
