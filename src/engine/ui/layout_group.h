#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/text/text_style.h"

namespace Engine {

/// Places the active children of its rectangle, in two passes: first across, then down.
class LayoutGroup : public UiComponent {
public:
    CLASS_FIELDS(LayoutGroup, UiComponent, _padding, _childAlignment);

    Margins Padding() const { return _padding; }
    void SetPadding(Margins padding);
    /// Where the children lie when they do not fill the rectangle.
    void SetChildAlignment(TextAnchor alignment);

    /// The room that the children and the padding need.
    LayoutSize Measure(RectAxis axis);
    /// Runs the pass of one axis.
    void Arrange(RectAxis axis);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual LayoutSize MeasureChildren(RectAxis axis) = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    /// During a pass: the children that are laid out.
    std::span<RectTransform* const> RectChildren() const { return _children; }
    /// The length inside the padding.
    float Room(RectAxis axis) const;
    /// How far from the left or top edge something of this length begins when it is aligned.
    float AlignedInset(RectAxis axis, float length) const;
    void SetDirty() { Layout::MarkDirty(GetRectTransform()); }

private:
    void CollectChildren();

    Margins _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _children;
};

} // namespace Engine
