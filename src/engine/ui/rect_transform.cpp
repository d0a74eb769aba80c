/*
 * Turns anchors, pivot, size and margins into a local position and a rectangle, and keeps both
 * current down the tree. Setters store their values and end in `Apply`, which writes the
 * `Transform` and, if the rectangle changed, goes on to the children and marks the layout dirty. A
 * move made directly on the `Transform` shows up as its distance from `_writtenPosition` and is
 * folded into `_position`. Code that resets `_writtenPosition` must therefore save that distance
 * first or mean to drop it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_geometry.h"

namespace Engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) return *rect;

    const Ref<RectTransform> rect = object.AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // `SetAnchors` has just pinned the size that held under the old anchors, so filling the parent
    // takes an explicit zero.
    rect->SetSizeDelta({0, 0});
    return *rect;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Has to precede the new anchors: an unset size of 100 at a point anchor would otherwise
    // become 0 once the axis stretches.
    Settle();
    _anchor = {min, max};
    Apply();
}

// With anchors (0, 0) and (1, 0) the default is (0.5, 0).
Vector2 RectTransform::Pivot() const {
    return _pivot.value_or(
        glm::mix(Vector2(0.5f), _anchor.min, glm::equal(_anchor.min, _anchor.max)));
}

void RectTransform::SetPivot(Vector2 pivot) {
    Settle();
    _pivot = pivot;
    Apply();
}

Vector2 RectTransform::AnchoredPosition() const {
    return _position + Drift();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _position = position;
    // The new position replaces any drift, which `Apply` would otherwise add on top.
    _writtenPosition.reset();
    Apply();
}

Vector2 RectTransform::SizeDelta() const {
    return _size.value_or(100.0f * Vector2(glm::equal(_anchor.min, _anchor.max)));
}

void RectTransform::SetSizeDelta(Vector2 size) {
    _size = size;
    Apply();
}

// Solves the sum in `GetRect` for the delta: with 200 between the anchors and margins of 20 in
// all, a size of 300 needs 120.
void RectTransform::SetSize(RectAxis axis, float size) {
    Vector2 delta = SizeDelta();
    delta[axis] = size + _margin.Total()[axis] - Stretch()[axis];
    SetSizeDelta(delta);
}

void RectTransform::Place(RectAxis axis, float inset, float size) {
    // Also fills `_size`, which is dereferenced below.
    Settle();
    const float pivot = Pivot()[axis];
    _margin = {};
    _anchor.min[axis] = _anchor.max[axis] = axis == Horizontal ? 0 : 1;
    // Vertically, an inset of 10 and a size of 40 with the pivot at 0.5 give -30, so the top edge
    // lies 10 below the parent's.
    _position[axis] = axis == Horizontal ? inset + size * pivot : -inset - size * (1 - pivot);
    (*_size)[axis] = size;
    Apply();
}

Rect RectTransform::GetRect() const {
    if (_isAttached) return _rect;
    const Vector2 size = Stretch() + SizeDelta() - _margin.Total();
    return MakeRect(-size * Pivot(), size);
}

RectTransform* RectTransform::ParentRect() const {
    RectTransform* parent = _parent.Get();
    return parent ? parent : FindParentRect();
}

std::span<const Ref<RectTransform>> RectTransform::Children() {
    if (std::exchange(_childrenChanged, false)) {
        _children.clear();
        for (const Transform* child : GetTransform().Children()) {
            const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
            if (!rect || !rect->_isAttached || child->GetGameObject().IsDoomed()) continue;
            rect->_parent = this;
            _children.push_back(rect);
        }
    }
    return _children;
}

Canvas* RectTransform::GetCanvas() const {
    for (const RectTransform* rect = this; rect; rect = rect->ParentRect()) {
        if (Canvas* canvas = rect->parts.canvas.Get()) return canvas;
    }
    return nullptr;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 point) const {
    const Canvas* canvas = GetCanvas();
    const std::optional<Ray> ray = canvas ? canvas->ScreenPointToRay(point) : std::nullopt;
    const auto hit = ray ? HitPlane(*ray, GetTransform().LocalToWorld()) : std::nullopt;
    return hit ? std::optional(hit->point) : std::nullopt;
}

void RectTransform::OnEnable() {
    _isAttached = true;
    _writtenPosition.reset();
    Attach(ParentRect());
    Apply();
}

void RectTransform::OnDisable() {
    // Saves the drift while `_writtenPosition` is still there to measure it by.
    _position = AnchoredPosition();
    _writtenPosition.reset();
    _isAttached = false;
    Attach(nullptr);
}

void RectTransform::OnParentChanged() {
    RectTransform* parent = FindParentRect();
    if (!_isAttached || parent == _parent.Get()) return;
    // A local position altered by the move to another parent must not count as drift. The anchored
    // position carries over instead.
    _writtenPosition.reset();
    Attach(parent);
    Apply();
}

void RectTransform::OnChildrenChanged() {
    _childrenChanged = true;
    if (parts.layoutGroup) Layout::MarkDirty(*this);
}

/// The size of the space between the anchors.
Vector2 RectTransform::Stretch() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() * (_anchor.max - _anchor.min) : Vector2(0);
}

/// How far the object was moved through its `Transform` since it was last placed.
Vector2 RectTransform::Drift() const {
    if (!_writtenPosition) return {0, 0};
    return Vector2(GetTransform().LocalPosition()) - *_writtenPosition;
}

/// Pins down the values that would otherwise follow a change of the anchors or the `Transform`.
void RectTransform::Settle() {
    _pivot = Pivot();
    _size = SizeDelta();
    _position = AnchoredPosition();
    _writtenPosition.reset();
}

void RectTransform::Apply() {
    const Vector2 pivot = Pivot();
    const Vector2 outerSize = Stretch() + SizeDelta();
    const Vector2 size = outerSize - _margin.Total();

    const RectTransform* parent = ParentRect();
    if (parent && !(parts.canvas && parts.canvas->IsRoot())) {
        // Takes in the drift before `_writtenPosition` is overwritten, or a move made through the
        // `Transform` would be lost.
        _position = AnchoredPosition();
        const Rect space = parent->GetRect();
        const Vector2 anchor =
            space.Min() + space.Size() * glm::mix(_anchor.min, _anchor.max, pivot);
        // Margins shift the pivot: 10 on the left and 30 on the right with a central pivot give 10
        // - 20 = -10, the middle of what remains.
        const Vector2 inset = Vector2(_margin.left, _margin.bottom) - _margin.Total() * pivot;
        _writtenPosition = anchor + _position + inset;
        Transform& transform = GetTransform();
        transform.SetLocalPosition({*_writtenPosition, transform.LocalPosition().z});
    }

    const Rect rect = MakeRect(-size * pivot, size);
    // The rectangle is relative to its own pivot, so a mere move leaves it equal and ends here;
    // the children depend on nothing else of it.
    if (std::exchange(_rect, rect) == rect || !_isAttached) return;
    for (const Ref<RectTransform>& child : Children()) child->Apply();
    Layout::MarkDirty(*this);
}

// Both the old and the new parent must rebuild their lists of children.
void RectTransform::Attach(RectTransform* parent) {
    if (_parent) _parent->OnChildrenChanged();
    _parent = parent;
    if (_parent) _parent->OnChildrenChanged();
}

RectTransform* RectTransform::FindParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetComponent<RectTransform>().Get() : nullptr;
}

RectTransform& UiComponent::GetRectTransform() const {
    if (!_rectTransform) _rectTransform = RectTransform::Of(GetGameObject());
    return *_rectTransform;
}

} // namespace Engine
