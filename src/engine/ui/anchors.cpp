/*
 * Reads and writes anchors and margins as JSON. Reading accepts short forms, a preset's name for
 * anchors and a pair for margins, and passes the rest to the `Vector4` serializer. Writing gives
 * that serializer all four numbers, so a short form does not survive a round trip.
 */
#include "engine/ui/anchors.h"

namespace Engine {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

// Each entry holds the lower left corner and then the upper right, with y pointing up.
// "stretch-top" runs from (0, 1) to (1, 1): the full width, at the top edge.
constexpr Preset presets[] = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

} // namespace

void Serializer<Anchors>::Read(const Json& json, Anchors& value, const Reader& reader) {
    if (json.IsString()) {
        const auto preset = std::ranges::find(presets, json.AsString(), &Preset::name);
        // An unknown name throws before `value` is touched.
        if (preset == std::end(presets))
            throw JsonError(fmt::format("\"{}\" names no anchor", json.AsString()));
        value = preset->anchors;
        return;
    }
    Vector4 corners;
    Serializer<Vector4>::Read(json, corners, reader);
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
}

Json Serializer<Anchors>::Write(const Anchors& value) {
    // The preset "top" comes out as 0.5, 1, 0.5, 1.
    return Serializer<Vector4>::Write({value.min, value.max});
}

void Serializer<Margins>::Read(const Json& json, Margins& value, const Reader& reader) {
    // A pair sets opposite edges alike: [10, 4] gives 10 left and right, 4 bottom and top. It must
    // be caught before the `Vector4` read below.
    if (json.IsArray() && json.AsArray().size() == 2) {
        Vector2 axes;
        Serializer<Vector2>::Read(json, axes, reader);
        value = {axes.x, axes.y, axes.x, axes.y};
        return;
    }
    Vector4 edges;
    Serializer<Vector4>::Read(json, edges, reader);
    value = {edges.x, edges.y, edges.z, edges.w};
}

Json Serializer<Margins>::Write(const Margins& value) {
    // The order has to match the one in `Read`: left, bottom, right, top.
    return Serializer<Vector4>::Write({value.left, value.bottom, value.right, value.top});
}

} // namespace Engine
