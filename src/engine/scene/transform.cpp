/*
 * Stores position, rotation and scale relative to the parent and derives the placement in the
 * world when it is read. A setter marks the transform and everything below it as moved, and the
 * next reading recomputes what it needs from the parent downwards. Setters in world space convert
 * their value through the parent and then use the local ones. Changes of parent go through
 * World::Relink, and the objects concerned are notified afterwards.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Guards against division by a scale of zero: (6, 5, 4) by (2, 0, 4) gives (3, 0, 1).
Vector3 DivideOrZero(Vector3 value, Vector3 by) {
    for (int i = 0; i < 3; ++i) value[i] = by[i] == 0 ? 0 : value[i] / by[i];
    return value;
}

} // namespace

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

void Transform::SetParent(Ref<Transform> parent, bool worldPositionStays) {
    if (parent.Get() == _parent) return;
    // IsChildOf is true for the transform itself, so this also refuses to make it its own parent.
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument("An object cannot be its own ancestor.");

    // A copy, because later readings overwrite `_world`. `formerParent` is likewise saved before
    // Relink changes `_parent`.
    const Placement before = InWorld();
    Transform* formerParent = _parent;
    World::Get().Relink(GetGameObject(), parent.Get(), GetGameObject().GetScene());
    if (worldPositionStays) {
        SetPosition(Vector3(before.matrix[3]));
        SetRotation(before.rotation);
        // A world scale of 6 below a parent of scale 2 becomes a local scale of 3.
        SetLocalScale(parent ? DivideOrZero(before.scale, parent->LossyScale()) : before.scale);
    }

    // Notifications come last, so that handlers find the new parent and the final placement.
    GetGameObject().RefreshActivity();
    GetGameObject().NotifyParentChanged();
    if (formerParent) formerParent->GetGameObject().NotifyChildrenChanged();
    if (parent) parent->GetGameObject().NotifyChildrenChanged();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) {
    Transform* current = this;
    for (const std::string_view name : Split(path, '/')) {
        // Looks only at direct children, and takes the first of several with the same name.
        const auto child = std::ranges::find(current->_children, name, &Transform::Name);
        if (child == current->_children.end()) return {};
        current = *child;
    }
    return current;
}

Ref<Transform> Transform::FindByName(std::string_view name) {
    std::vector<Transform*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        Transform& candidate = *queue[i];
        if (candidate.Name() == name) return candidate;
        queue.insert(queue.end(), candidate._children.begin(), candidate._children.end());
    }
    return {};
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) -
                            _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    // Lets SetAsLastSibling pass the largest int: among 4 children it becomes 3.
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;

    // The index is the final place, counted without the moved child. To move A to 1 in [A, B, C],
    // erasing leaves [B, C] and inserting gives [B, A, C].
    std::erase(_parent->_children, this);
    _parent->_children.insert(_parent->_children.begin() + index, this);
    _parent->GetGameObject().NotifyChildrenChanged();
    GetGameObject().NotifyParentChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
    // Stores the new value and compares it with the old one, so setting an equal value does not
    // mark the tree.
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // The conjugate undoes the parent's rotation, as it is the inverse of a unit quaternion.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(
        glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const glm::mat3 axes(LocalToWorld());
    // A determinant of zero, or one that is subnormal, infinite or NaN, gives no usable inverse.
    if (!std::isnormal(glm::determinant(axes))) return Vector3(0);
    return glm::inverse(axes) * (point - Position());
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    _world.matrix =
        Matrix4(Vector4(axes[0] * _localScale.x, 0), Vector4(axes[1] * _localScale.y, 0),
                Vector4(axes[2] * _localScale.z, 0), Vector4(_localPosition, 1));
    _world.rotation = _localRotation;
    _world.scale = _localScale;
    if (_parent) {
        // Brings the parent up to date first, and through it all ancestors, so a transform is
        // never current below one that is marked.
        const Placement& above = _parent->InWorld();
        _world.matrix = above.matrix * _world.matrix;
        _world.rotation = above.rotation * _world.rotation;
        _world.scale *= above.scale;
    }
    // When the counter wraps round to 0 it goes on at 1, as 0 is never a valid version.
    _world.version = std::max(_world.version + 1, 1u);
    _moved = false;
}

void Transform::MarkMoved() {
    // If the mark is already set, everything below has it too, so repeated moves do not walk the
    // subtree again.
    if (std::exchange(_moved, true)) return;
    for (Transform* child : _children) child->MarkMoved();
}

} // namespace Engine
