#pragma once

#include "engine/physics/shape.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives its object a solid shape, or as a trigger one that only notices what enters it. It follows
/// its transform, and belongs to the nearest `Rigidbody` on or above its object, if there is one.
class Collider : public Component {
public:
    CLASS_FIELDS(Collider, Component, isTrigger, center);

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger);
    /// In the object's own space, as the sizes are.
    Vector3 Center() const { return center; }

    /// These are in world space, as of now.
    Volume GetVolume() const;
    Bounds GetBounds() const { return GetVolume().GetBounds(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    /// `scale` is the object's size in the world, never negative.
    virtual Shape ScaledShape(Vector3 scale) const = 0;

    bool isTrigger = false;
    Vector3 center;
};

/// A box of `size` about the centre, stretched with its object.
class BoxCollider : public Collider {
public:
    CLASS_FIELDS(BoxCollider, Collider, size);

    Vector3 Size() const { return size; }

private:
    Shape ScaledShape(Vector3 scale) const override;

    Vector3 size{1};
};

/// Stays round however its object is stretched, growing with the largest scale.
class SphereCollider : public Collider {
public:
    CLASS_FIELDS(SphereCollider, Collider, radius);

private:
    Shape ScaledShape(Vector3 scale) const override;

    float radius = 0.5f;
};

/// Stands along y; the height includes the round ends.
class CapsuleCollider : public Collider {
public:
    CLASS_FIELDS(CapsuleCollider, Collider, radius, height);

private:
    Shape ScaledShape(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

} // namespace Engine
