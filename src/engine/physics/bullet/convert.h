/*
 * Converts vectors and poses between the engine's types and Bullet's, and shapes from the engine's
 * to Bullet's.
 */
#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/shape.h"

namespace Engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion turn = pose.rotation;
    // Bullet takes the quaternion's w last; the engine's type takes it first, as the way back
    // below shows.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

std::unique_ptr<btConvexShape> ToBullet(const Shape& shape);

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion(turn.w(), turn.x(), turn.y(), turn.z())};
}

} // namespace Engine
