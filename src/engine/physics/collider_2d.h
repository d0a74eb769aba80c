#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A rectangle in its object's xy plane. Nothing is simulated in two dimensions: it marks an area
/// for whoever reads it.
class BoxCollider2D : public Component {
public:
    CLASS_FIELDS(BoxCollider2D, Component, offset, size);

    Vector2 offset;
    Vector2 size{1};
};

struct RaycastHit2D {
    Ref<BoxCollider2D> collider;
};

} // namespace Engine
