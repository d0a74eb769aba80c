#pragma once

#include "engine/core/serializers.h"

namespace Engine {

/// The part of its parent that a rectangle hangs from, in fractions from the lower left. Where the
/// two corners differ, the rectangle stretches with the parent.
///
/// In JSON: [min x, min y, max x, max y], or a name such as "top-left" or "stretch-bottom".
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};
};

/// Distances inwards from the four edges of a rectangle.
///
/// In JSON: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Margins {
    float left = 0, bottom = 0, right = 0, top = 0;

    static Margins All(float distance) { return {distance, distance, distance, distance}; }
    /// The room that both edges of each axis take together.
    Vector2 Total() const { return {left + right, bottom + top}; }
};

ENGINE_DECLARE_SERIALIZER(Anchors);
ENGINE_DECLARE_SERIALIZER(Margins);

} // namespace Engine
