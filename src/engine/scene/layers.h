#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/serializers.h"

namespace Engine {

/// Sorts scene objects for cameras and physics. The asset "Layers" lists up to 32 names; layer 0
/// is "Default".
namespace Layers {

/// Throws when no layer has that name.
int Index(std::string_view name);

} // namespace Layers

/// A set of layers. Assets give it as a name, a list of names or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

ENGINE_DECLARE_SERIALIZER(LayerMask);

} // namespace Engine
