#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/bidi.h"
#include "engine/ui/text/markup.h"

namespace Engine {

class FontFace;

struct ShapedGlyph {
    std::uint32_t id = 0;
    Vector2 offset; ///< In ems from the left end of its cluster's baseline.
};

/// What a line is made of and never breaks within: a letter with its marks, or a syllable.
struct TextCluster {
    char32_t code = 0; ///< Its first character.
    Markup markup;
    BidiLevel level = 0;
    const FontFace* face = nullptr; ///< Null when there is nothing to draw.
    std::uint32_t firstGlyph = 0, glyphCount = 0;
    float advance = 0; ///< In ems.

    float Size(float fontSize) const { return markup.size > 0 ? markup.size : fontSize; }
};

/// A text turned into the glyphs of the run's fonts. It knows neither a font size nor a width, so
/// one shaping serves every box that the text is measured for.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(std::string_view text, bool richText);

    /// In reading order.
    std::span<const TextCluster> Clusters() const { return _clusters; }
    std::span<const ShapedGlyph> GlyphsOf(const TextCluster& cluster) const {
        return std::span(_glyphs).subspan(cluster.firstGlyph, cluster.glyphCount);
    }

private:
    struct Run;
    void Append(const Run& run, std::u32string_view codes,
                std::span<const MarkedCharacter> characters);

    std::vector<TextCluster> _clusters;
    std::vector<ShapedGlyph> _glyphs;
};

} // namespace Engine
