#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A colour as it is stored in pixels and vertices: sRGB bytes with straight alpha.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
};

inline Color32 ToColor32(Color color) {
    auto byte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

} // namespace Engine
