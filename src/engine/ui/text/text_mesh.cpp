#include "engine/ui/text/text_mesh.h"

#include "engine/core/statics.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {
namespace {

// How far strokes are thickened on each side, in ems.
constexpr float regularGrowth = 0.004f;
constexpr float boldGrowth = 0.022f;
/// The room that a quad leaves round its shape for the smoothed edge, in ems.
constexpr float fringe = 0.05f;
constexpr float widestOutline = 0.15f;
constexpr float italicSlant = 0.2f;

/// One layer of a glyph: its fill or its outline.
struct Layer {
    Color color;
    float growth = 0; ///< In ems.
    float drop = 0;   ///< In ems.
};

void AppendGlyph(DrawList& list, GlyphAtlas& atlas, const PlacedGlyph& glyph, const Layer& layer) {
    const AtlasGlyph& field = atlas.Get(*glyph.face, glyph.id);
    if (!field.page) return;

    // The part of the field's margin that this layer leaves blank is not worth drawing.
    const Vector2 trim =
        std::max(GlyphAtlas::reach - layer.growth - fringe, 0.0f) / field.bounds.Size();
    const Color32 color = ToColor32(layer.color);
    const float edge = GlyphAtlas::EdgeAt(layer.growth);
    auto corner = [&](float x, float y) {
        const Vector2 share = glm::mix(trim, 1.0f - trim, Vector2(x, y));
        Vector2 point = field.bounds.Min() + field.bounds.Size() * share;
        if (glyph.markup.italic) point.x += point.y * italicSlant;
        point.y -= layer.drop;
        return DrawVertex{.position = {glyph.origin + point * glyph.size, 0},
                          .uv = field.uv.Min() + field.uv.Size() * share,
                          .color = color,
                          .edge = edge};
    };
    list.SetTexture(field.page, DrawMode::DistanceField);
    list.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

} // namespace

void AppendText(DrawList& list, const ShapedText& text, Rect box, const TextStyle& style,
                Color color) {
    const std::vector<PlacedGlyph> glyphs = LayOutText(text, style, box);
    GlyphAtlas& atlas = Static<GlyphAtlas>();
    const Color fade = Colors::White.WithAlpha(color.a);
    auto fillOf = [&](const PlacedGlyph& glyph) {
        return Layer{.color = glyph.markup.color ? ToColor(*glyph.markup.color) * fade : color,
                     .growth = style.bold || glyph.markup.bold ? boldGrowth : regularGrowth};
    };

    // All outlines go first, or each would bite into the letter before it.
    if (style.outlineWidth > 0) {
        for (const PlacedGlyph& glyph : glyphs) {
            const Layer fill = fillOf(glyph);
            AppendGlyph(list, atlas, glyph,
                        {.color = style.outlineColor.WithAlpha(style.outlineColor.a * fill.color.a),
                         .growth = fill.growth + std::min(style.outlineWidth, widestOutline),
                         .drop = style.outlineDrop});
        }
    }
    for (const PlacedGlyph& glyph : glyphs) AppendGlyph(list, atlas, glyph, fillOf(glyph));
}

void AppendText(DrawList& list, std::string_view text, Rect box, const TextStyle& style,
                Color color) {
    AppendText(list, ShapedText(text, style.richText), box, style, color);
}

} // namespace Engine
