#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object's place in the tree and in space. Names without "Local" are in world space.
class Transform final : public Component {
public:
    /// Null at the root of a scene.
    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Makes it the last child of `parent`, or a root object of its scene for none. Throws when
    /// the parent lies below it.
    void SetParent(Ref<Transform> parent, bool worldPositionStays = true);
    /// True for itself as well.
    bool IsChildOf(const Transform& ancestor) const;

    /// The span ends when a child comes, goes or changes places.
    std::span<Transform* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Transform& GetChild(int index) const { return *_children.at(index); }
    /// Follows a path of children's names, such as "Body/Head".
    Ref<Transform> Find(std::string_view path);
    /// Itself if it has that name, or else the nearest object of that name below it.
    Ref<Transform> FindByName(std::string_view name);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return InWorld().rotation; }
    Vector3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The product of the scales from the root down; exact unless a stretched parent skews it.
    Vector3 LossyScale() const { return InWorld().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void LookAt(Vector3 target, Vector3 up = WorldUp) {
        SetRotation(LookRotation(target - Position(), up));
    }

    Vector3 Right() const { return Rotation() * WorldRight; }
    Vector3 Up() const { return Rotation() * WorldUp; }
    Vector3 Forward() const { return Rotation() * WorldForward; }

    const Matrix4& LocalToWorld() const { return InWorld().matrix; }
    Vector3 TransformPoint(Vector3 point) const {
        return Vector3(LocalToWorld() * Vector4(point, 1));
    }
    Vector3 TransformVector(Vector3 vector) const {
        return Vector3(LocalToWorld() * Vector4(vector, 0));
    }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    /// Zero when the transform is scaled to nothing.
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return glm::conjugate(Rotation()) * direction;
    }

    /// Differs from its last reading whenever the place in the world may have changed; never 0.
    std::uint32_t Version() const { return InWorld().version; }

private:
    friend class World;

    struct Placement {
        Matrix4 matrix{1};
        Quaternion rotation;
        Vector3 scale{1};
        std::uint32_t version = 0;
    };

    const Placement& InWorld() const {
        if (_moved) Recompute();
        return _world;
    }
    void Recompute() const;
    void MarkMoved();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};

    /// While it is set, so is that of everything below.
    mutable bool _moved = true;
    mutable Placement _world;
};

} // namespace Engine
