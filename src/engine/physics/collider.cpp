/*
 * Works out a collider's world volume from its transform and tells `PhysicsWorld` when the
 * collider comes, goes or changes its trigger state or parent.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace Engine {

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again does not make the world rebuild the record.
    if (std::exchange(isTrigger, trigger) != trigger) PhysicsWorld::Get().Reconsider(*this);
}

Volume Collider::GetVolume() const {
    const Transform& transform = GetTransform();
    return {ScaledShape(glm::abs(transform.LossyScale())),
            {transform.TransformPoint(center), transform.Rotation()}};
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnParentChanged() {
    PhysicsWorld::Get().Reconsider(*this);
}

Shape BoxCollider::ScaledShape(Vector3 scale) const {
    return {Shape::Kind::Box, glm::abs(size) * scale / 2.0f};
}

Shape SphereCollider::ScaledShape(Vector3 scale) const {
    return {Shape::Kind::Sphere, Vector3(std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

Shape CapsuleCollider::ScaledShape(Vector3 scale) const {
    const float across = std::abs(radius) * std::max(scale.x, scale.z);
    // A capsule is never shorter than it is wide: radius 0.5 and height 2 at scale (3, 1, 1) give
    // 1.5 across and a half height of 1.5, a ball.
    return {Shape::Kind::Capsule, {across, std::max(height * scale.y / 2, across), across}};
}

} // namespace Engine
