#pragma once

// A model as its file describes it. docs/models.md explains every field.

#include <optional>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/math.h"

namespace Engine {

NAMED_ENUM(ModelShape, Group, Sphere, Egg, Box, Capsule, Limb, Cylinder, Cone, Torus, Lathe, Tube,
           Extrusion, Disc, Shadow);

NAMED_ENUM(PaintKind, Spot, Box, Half, Stripes, Spots, Patches, Gradient);

/// Where the copies of a part or a marking go.
struct Copies {
    std::vector<Matrix4> placements{Matrix4(1)};
    bool mirror = false; ///< Each also has a twin across x = 0.
};

struct ModelPaint {
    PaintKind kind = PaintKind::Spot;
    Color color;
    Copies copies;

    Vector3 position;
    Quaternion rotation;
    std::optional<Vector3> size;
    Vector3 direction = WorldUp;
    Vector3 from, to;
    float rounding = 0;
    int count = 1, seed = 0;
    float radius = 0, gap = 0;
    float width = 0.5f;
    float wave = 0;
    int waves = 6;
    bool zigzag = false;
};

struct ModelPart {
    ModelShape shape = ModelShape::Group;
    Color color;
    float gloss = 0.3f, glow = 0;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    std::optional<Vector3> on;
    Copies copies;

    Vector3 size;
    float radius = 0, innerRadius = 0, tubeRadius = 0;
    std::optional<float> endRadius;
    float height = 0, depth = 0, rounding = 0;
    float taper = 0.18f, degrees = 360;
    Vector3 from, to;
    std::vector<Vector2> outline; ///< Anticlockwise.
    std::vector<Vector4> path;
    bool smooth = false;

    std::vector<ModelPart> parts;
    std::vector<ModelPaint> paint;
};

} // namespace Engine
