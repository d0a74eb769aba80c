/*
 * Reads one typeface through two libraries: HarfBuzz looks up characters and shapes runs, FreeType
 * supplies the outlines. Shape returns glyph ids and positions in ems, and Trace turns such an id
 * into the edges and pixel coverage that a distance field is made from. Both methods are const but
 * reuse state behind the handles, the shaping buffer and FreeType's glyph slot, so calls on the
 * same face must not overlap.
 */
#include "engine/ui/text/font_face.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace Engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Outlines are measured in sixty-fourths of a pixel.
constexpr int subpixels = 64;

/// Turns the curves of an outline into short straight edges.
class Flattener {
public:
    static std::vector<GlyphEdge> Flatten(FT_Outline& outline) {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{
            .move_to = [](Point to, void* self) { return Of(self).MoveTo(InPixels(to)); },
            .line_to = [](Point to, void* self) { return Of(self).LineTo(InPixels(to)); },
            .conic_to =
                [](Point control, Point to, void* self) {
                    return Of(self).CurveTo(InPixels(control), InPixels(to));
                },
            .cubic_to =
                [](Point first, Point second, Point to, void* self) {
                    return Of(self).CurveTo(InPixels(first), InPixels(second), InPixels(to));
                }};
        Flattener flattener;
        // FreeType calls the steps in outline order, starting each contour with a move and closing
        // it with a line to its start. A step that returned an error would stop the walk.
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener._edges);
    }

private:
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static Vector2 InPixels(const FT_Vector* point) {
        return Vector2(point->x, point->y) / float(subpixels);
    }

    FT_Error MoveTo(Vector2 to) {
        _pen = to;
        return FT_Err_Ok;
    }

    FT_Error LineTo(Vector2 to) {
        // SquaredDistances divides by an edge's squared length, so edges of length 0 must not get
        // in.
        if (to != _pen) _edges.push_back({_pen, to});
        return MoveTo(to);
    }

    FT_Error CurveTo(Vector2 control, Vector2 to) {
        // The same curve written as a cubic, whose control points lie two thirds of the way from
        // each end to the quadratic's one.
        return CurveTo(Lerp(_pen, control, 2 / 3.0f), Lerp(to, control, 2 / 3.0f), to);
    }

    FT_Error CurveTo(Vector2 first, Vector2 second, Vector2 to) {
        const Vector2 from = _pen;
        // A chord strays from its curve by at most 0.75 * bend / pieces², and the number of pieces
        // is solved from that. A bend of 1 pixel gives the root of 15, about 3.9, so 4 pieces; a
        // straight curve has bend 0 and needs one.
        const float bend = std::max(glm::length(from - 2.0f * first + second),
                                    glm::length(first - 2.0f * second + to));
        constexpr float tolerance = 0.05f; // Pixels.
        const int pieces = std::max(1, CeilToInt(std::sqrt(0.75f * bend / tolerance)));
        for (int i = 1; i <= pieces; ++i) {
            const float t = float(i) / float(pieces), s = 1 - t;
            LineTo(s * s * s * from + 3 * s * s * t * first + 3 * s * t * t * second +
                   t * t * t * to);
        }
        return FT_Err_Ok;
    }

    std::vector<GlyphEdge> _edges;
    Vector2 _pen;
};

std::vector<std::uint8_t> Rasterize(FT_Library library, FT_Outline& outline, glm::ivec2 size) {
    std::vector<std::uint8_t> coverage(std::size_t(size.x) * size.y);
    const FT_Bitmap bitmap{.rows = unsigned(size.y),
                           .width = unsigned(size.x),
                           .pitch = -size.x, // Negative for rows that run upwards.
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    return coverage;
}

} // namespace

struct FontFace::Handles {
    Owned<hb_font_t> font{nullptr, hb_font_destroy};
    Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
    float unitsPerEm = 1;
    FT_Library library = nullptr;
    FT_Face face = nullptr; ///< Owned by the library.

    // Frees the face along with the library. The library is still null when the constructor throws
    // before FreeType starts, and FreeType then merely returns an error.
    ~Handles() { FT_Done_FreeType(library); }
};

FontFace::FontFace(const std::string& file, int index) : _handles(std::make_unique<Handles>()) {
    const Owned<hb_blob_t> blob{hb_blob_create_from_file(file.c_str()), hb_blob_destroy};
    const Owned<hb_face_t> face{hb_face_create(blob.get(), index), hb_face_destroy};
    // HarfBuzz hands out an empty face instead of null when a file cannot be read, so the glyph
    // count is what reveals a failure.
    if (hb_face_get_glyph_count(face.get()) == 0 || FT_Init_FreeType(&_handles->library) ||
        FT_New_Face(_handles->library, file.c_str(), index, &_handles->face)) {
        throw std::runtime_error("Cannot read the font " + file);
    }
    // The font holds its own reference to the face, and the face to the blob, so the local owners
    // may let go. A new font's scale is its units per em, which is why Shape divides by that
    // number to get ems.
    _handles->font.reset(hb_font_create(face.get()));
    _handles->unitsPerEm = float(hb_face_get_upem(face.get()));
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->font.get(), code, &glyph);
}

std::vector<FontGlyph> FontFace::Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                       bool rightToLeft) const {
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The shaper looks only a few characters past the ends of a run.
    constexpr std::size_t context = 5;
    // For a run from 20 to 24 the excerpt starts at 15 and the run lies at offset 5 in it.
    // HarfBuzz counts clusters from the start of the excerpt, so `first` is added back to them
    // below.
    const std::size_t first = begin - std::min(begin, context);
    const std::u32string_view around = text.substr(first, end + context - first);
    const std::vector<hb_codepoint_t> codes(around.begin(), around.end());
    hb_buffer_add_codepoints(buffer, codes.data(), int(codes.size()), unsigned(begin - first),
                             int(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is unset: the script from the characters, and the language from the
    // locale. The direction must therefore be set before this call and the language cleared after
    // it.
    hb_buffer_guess_segment_properties(buffer);
    // A word reads the same whatever the machine's locale.
    hb_buffer_set_language(buffer, HB_LANGUAGE_INVALID);
    // Tied letters such as "fi" clot under a thick outline.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    // The feature count is 0 for right-to-left runs, which keep their ligatures.
    hb_shape(_handles->font.get(), buffer, &noLigatures, rightToLeft ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = _handles->unitsPerEm;
    std::vector<FontGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .cluster = first + infos[i].cluster,
                     .offset = Vector2(positions[i].x_offset, positions[i].y_offset) / em,
                     .advance = float(positions[i].x_advance) / em};
    }
    return glyphs;
}

GlyphShape FontFace::Trace(std::uint32_t glyph, int pixelsPerEm, int margin) const {
    FT_Face face = _handles->face;
    // Embedded bitmaps are skipped because only an outline can be traced. A glyph without points,
    // such as a space, takes the same way out as a failure.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) {
        return {};
    }
    FT_Outline& outline = face->glyph->outline;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Rounds outwards to whole pixels. A box from -70 to 500 subpixels spans -2 to 8 pixels; with
    // a margin of 10 the corner is at -12 and the size is 30.
    const glm::ivec2 min = glm::floor(Vector2(box.xMin, box.yMin) / float(subpixels));
    const glm::ivec2 max = glm::ceil(Vector2(box.xMax, box.yMax) / float(subpixels));

    GlyphShape shape{.corner = min - margin, .size = max - min + 2 * margin};
    // Moves the grid's corner to the origin. This must come before both steps below, so that edges
    // and coverage share the same pixel grid.
    FT_Outline_Translate(&outline, FT_Pos(-shape.corner.x) * subpixels,
                         FT_Pos(-shape.corner.y) * subpixels);
    shape.edges = Flattener::Flatten(outline);
    shape.coverage = Rasterize(_handles->library, outline, shape.size);
    return shape;
}

} // namespace Engine
