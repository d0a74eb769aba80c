#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/ui/text/shaped_text.h"
#include "engine/ui/text/text_style.h"

namespace Engine {

inline constexpr float unlimitedWidth = std::numeric_limits<float>::infinity();

struct PlacedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t id = 0;
    Vector2 origin; ///< On the baseline.
    float size = 0; ///< Its em.
    Markup markup;
};

/// The room that a text takes at its full font size, wrapped at `width` if the style wraps.
Vector2 MeasureText(const ShapedText& text, const TextStyle& style, float width = unlimitedWidth);
Vector2 MeasureText(std::string_view text, const TextStyle& style, float width = unlimitedWidth);

/// The font size that a text gets in a box: the style's own, or less for the best fit.
float FittedFontSize(const ShapedText& text, const TextStyle& style, Vector2 box);

/// Sets a text in a box: line after line, each from left to right.
std::vector<PlacedGlyph> LayOutText(const ShapedText& text, const TextStyle& style, Rect box);

} // namespace Engine
