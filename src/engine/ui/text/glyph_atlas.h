#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/math.h"

namespace Engine {

class FontFace;
class Texture;

struct AtlasGlyph {
    std::shared_ptr<const Texture> page; ///< Null for a blank.
    Rect uv;
    Rect bounds; ///< In ems from the glyph's origin, with `GlyphAtlas::reach` on every side.
};

/// The distance fields of the glyphs drawn so far. One field serves every size, weight and outline.
class GlyphAtlas {
public:
    static constexpr int pixelsPerEm = 48;
    static constexpr int margin = 10;
    /// How far the field extends beyond a glyph's contours, in ems.
    static constexpr float reach = float(margin) / pixelsPerEm;

    /// The field's value this many ems outside the contours.
    static constexpr float EdgeAt(float ems) { return 0.5f - ems / (2 * reach); }

    /// Makes the glyph's field on first use. The reference stays valid.
    const AtlasGlyph& Get(const FontFace& face, std::uint32_t glyph);
    std::size_t GlyphCount() const { return _glyphs.size(); }

private:
    AtlasGlyph Add(const FontFace& face, std::uint32_t glyph);
    /// Finds room on the current page, starting a new shelf or page when there is none.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::pair<const FontFace*, std::uint32_t>, AtlasGlyph> _glyphs;
    std::shared_ptr<Texture> _page;
    glm::ivec2 _cursor;
    int _shelfHeight = 0;
};

} // namespace Engine
