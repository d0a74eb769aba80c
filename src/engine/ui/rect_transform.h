#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class Selectable;

/// Also the index of that axis in a vector.
enum RectAxis : int { Horizontal, Vertical };

/// A rectangle laid out within the rectangle of its parent. It keeps the x and y of the object's
/// `Transform` at its pivot; moving the `Transform` moves it too. Changes take effect at once.
class RectTransform final : public Component {
public:
    /// The enabled UI components of the object, so that walking the UI needs no searching.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<Mask> mask;
        Ref<Selectable> selectable;
        Ref<LayoutGroup> layoutGroup;
        Ref<LayoutElement> layoutElement;
        Ref<ContentSizeFitter> fitter;
    };

    CLASS_FIELDS(RectTransform, Component, _anchor, _pivot, _position, _size, _margin);

    /// The object's rectangle. One that has none gets one that fills its parent.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return _anchor.min; }
    Vector2 AnchorMax() const { return _anchor.max; }
    void SetAnchorMin(Vector2 min) { SetAnchors(min, _anchor.max); }
    void SetAnchorMax(Vector2 max) { SetAnchors(_anchor.min, max); }
    void SetAnchors(Vector2 min, Vector2 max);

    /// The point, in fractions of the rectangle, that it is placed by and turns and scales about.
    /// Unless one is given, it lies at the anchor, and in the middle of a stretched axis.
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);

    /// The offset of the pivot from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);
    /// Gives one axis this length, whatever the anchors are.
    void SetSize(RectAxis axis, float size);
    /// For layouts: spans one axis from `inset` inside the parent's left or top edge.
    void Place(RectAxis axis, float inset, float size);

    /// In the object's own space, whose origin is the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }

    /// The rectangle of the parent object, or null.
    RectTransform* ParentRect() const;
    /// The active children that have a rectangle, in order. Good until the hierarchy changes.
    std::span<const Ref<RectTransform>> Children();
    /// The nearest enabled canvas at or above this rectangle, or null.
    Canvas* GetCanvas() const;

    /// Where a screen point falls on the rectangle's plane, in its own space; none if it misses.
    std::optional<Vector2> ScreenToLocal(Vector2 point) const;

    Parts parts;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class Layout;

    Vector2 Stretch() const;
    Vector2 Drift() const;
    void Settle();
    void Apply();
    void Attach(RectTransform* parent);
    RectTransform* FindParentRect() const;

    Anchors _anchor;
    std::optional<Vector2> _pivot;
    Vector2 _position{0};
    std::optional<Vector2> _size; ///< 100, or 0 on a stretched axis, unless given.
    Margins _margin;

    bool _isAttached = false; ///< The members below are kept up only while this holds.
    Ref<RectTransform> _parent;
    Rect _rect;
    std::optional<Vector2> _writtenPosition; ///< What the `Transform` was last given.
    std::vector<Ref<RectTransform>> _children;
    bool _childrenChanged = true;
    bool _awaitsLayout = false;
};

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    CLASS_FIELDS(UiComponent, Component);

    RectTransform& GetRectTransform() const;

private:
    mutable Ref<RectTransform> _rectTransform;
};

} // namespace Engine
