#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/distance_field.h"

namespace Engine {

/// A glyph as shaping gives it. Lengths are in ems.
struct FontGlyph {
    std::uint32_t id = 0;
    std::size_t cluster = 0; ///< The index of the first character that it stands for.
    Vector2 offset;
    float advance = 0;
};

/// One typeface of a font file, which stays mapped for as long as this lives.
class FontFace {
public:
    /// Throws when the file holds no such face.
    FontFace(const std::string& file, int index);
    ~FontFace();

    bool Has(char32_t code) const;
    /// The glyphs, from left to right, of the characters `begin` to `end` of a text. They must be
    /// of one script; the rest of the text decides how their ends join.
    std::vector<FontGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                 bool rightToLeft) const;
    /// A glyph's shape with `margin` empty pixels round it. Of size 0 for a blank.
    GlyphShape Trace(std::uint32_t glyph, int pixelsPerEm, int margin) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

} // namespace Engine
