/*
 * Turns layer names into numbers and bit masks, a name's number being its position in the "Layers"
 * asset. A mask can be read from an integer, a name or a list of names, but is written as its
 * bits.
 */
#include "engine/scene/layers.h"

#include "engine/core/statics.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

constexpr int layerCount = 32;

class LayerNames : public Asset {
public:
    CLASS_FIELDS(LayerNames, Asset, names);

    std::vector<std::string> names;
};

struct Known {
    Ref<LayerNames> asset = Resources::Load<LayerNames>("Layers");
};

} // namespace

int Layers::Index(std::string_view name) {
    if (name == "Default") return 0;
    if (const Ref<LayerNames> asset = Static<Known>().asset) {
        const auto index = std::ranges::find(asset->names, name) - asset->names.begin();
        // `index` equals the size when the name was not found. Names past the 32nd are refused, as
        // a mask has no bit for them.
        if (index < std::ssize(asset->names) && index < layerCount) return static_cast<int>(index);
    }
    throw JsonError(fmt::format("Layers.json has no layer \"{}\"", name));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Names at 0 and 3 give 1 | 8 = 9.
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

void Serializer<LayerMask>::Read(const Json& json, LayerMask& value, const Reader&) {
    value = {};
    if (json.IsInteger()) {
        // The cast keeps the low 32 bits, so -1 selects every layer.
        value.bits = static_cast<std::uint32_t>(json.AsInteger());
    } else if (json.IsString()) {
        value = json.AsString() == "Everything" ? LayerMask::Everything()
                                                : LayerMask::Of({json.AsString()});
    } else {
        // Inside a list "Everything" has no special meaning and is looked up as a layer name.
        for (const Json& name : json.AsArray()) value.bits |= LayerMask::Of({name.AsString()}).bits;
    }
}

Json Serializer<LayerMask>::Write(const LayerMask& value) {
    return value.bits;
}

} // namespace Engine
