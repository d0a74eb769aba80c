/*
 * Draws each glyph's distance field once and packs the fields into square pages, filled shelf by
 * shelf. Get caches what Add returns, blanks included, and Add asks Reserve for a place to paste
 * the field.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/ui/text/font_face.h"

namespace Engine {
namespace {

constexpr int pageSize = 1024;

Rect Scaled(glm::ivec2 corner, glm::ivec2 size, float unit) {
    const Vector2 min = Vector2(corner) / unit, extent = Vector2(size) / unit;
    return {min.x, min.y, extent.x, extent.y};
}

} // namespace

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, std::uint32_t glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace({&face, glyph});
    if (isNew) entry->second = Add(face, glyph);
    return entry->second;
}

AtlasGlyph GlyphAtlas::Add(const FontFace& face, std::uint32_t glyph) {
    const GlyphShape shape = face.Trace(glyph, pixelsPerEm, margin);
    if (shape.edges.empty()) return {};

    const glm::ivec2 place = Reserve(shape.size);
    _page->Paste(MakeDistanceField(shape, margin), place.x, place.y);
    return {.page = _page,
            .uv = Scaled(place, shape.size, pageSize),
            .bounds = Scaled(shape.corner, shape.size, pixelsPerEm)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // With the cursor at (1000, 60), a shelf 58 high and a glyph 40 wide, 1040 exceeds 1024, so
    // the next shelf starts at (0, 118).
    if (_cursor.x + size.x > pageSize) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _cursor.y + size.y > pageSize) {
        // Glyphs on the old page share its ownership and keep it alive.
        _page = std::make_shared<Texture>(pageSize, pageSize, TextureFormat::Alpha8);
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

} // namespace Engine
