#include "engine/physics/bullet/convert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Engine {

std::unique_ptr<btConvexShape> ToBullet(const Shape& shape) {
    constexpr float thinnest = 0.001f;
    const Vector3 extents = glm::max(shape.extents, thinnest);
    switch (shape.kind) {
        case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(extents.x);
        case Shape::Kind::Capsule:
            return std::make_unique<btCapsuleShape>(extents.x, 2 * shape.HalfShaft());
        case Shape::Kind::Box: break;
    }
    auto box = std::make_unique<btBoxShape>(ToBullet(extents));
    // The margin rounds the edges, and so cuts a groove between boxes that lie side by side.
    box->setMargin(thinnest);
    return box;
}

} // namespace Engine
