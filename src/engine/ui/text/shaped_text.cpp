#include "engine/ui/text/shaped_text.h"

#include <string>

#include <hb.h>

#include "engine/core/statics.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/font_library.h"

namespace Engine {
namespace {

bool IsControl(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0);
}

/// The room, in ems, that is left in front of a character. Latin, Greek and Cyrillic letters
/// are spaced out so that they stay apart when thickened; later scripts may join, so are not.
float ExtraAdvance(char32_t code) {
    constexpr char32_t endOfCyrillic = 0x530;
    constexpr char32_t softHyphen = 0xAD;
    if (code == U'\t') return 1;
    return code < endOfCyrillic && !IsControl(code) && code != softHyphen ? 0.025f : 0;
}

hb_script_t ScriptOf(char32_t code) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), code);
}

} // namespace

/// Characters that can be shaped together: those of one face, direction and script.
struct ShapedText::Run {
    std::size_t begin = 0, end = 0;
    BidiLevel level = 0;
    const FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;

    /// Takes in the next character, unless it has to start a run of its own.
    bool Extend(char32_t code, BidiLevel codeLevel, FontLibrary& fonts) {
        if (!face || codeLevel != level || IsControl(code)) return false;
        const hb_script_t codeScript = ScriptOf(code);
        // Marks and joiners stay with their letter, even where an earlier font has them too.
        const bool isAttached = codeScript == HB_SCRIPT_INHERITED && face->Has(code);
        if (!isAttached && fonts.FaceFor(code) != face) return false;
        if (codeScript != HB_SCRIPT_COMMON && codeScript != HB_SCRIPT_INHERITED) {
            if (script != HB_SCRIPT_COMMON && script != codeScript) return false;
            script = codeScript;
        }
        ++end;
        return true;
    }
};

ShapedText::ShapedText(std::string_view text, bool richText) {
    const std::vector<MarkedCharacter> characters = ParseMarkup(text, richText);
    std::u32string codes(characters.size(), 0);
    std::ranges::transform(characters, codes.begin(), &MarkedCharacter::code);
    const std::vector<BidiLevel> levels = ResolveBidiLevels(codes);

    _clusters.reserve(codes.size());
    _glyphs.reserve(codes.size());
    for (std::size_t begin = 0; begin < codes.size();) {
        FontLibrary& fonts = Static<FontLibrary>();
        Run run{.begin = begin,
                .end = begin + 1,
                .level = levels[begin],
                .face = IsControl(codes[begin]) ? nullptr : fonts.FaceFor(codes[begin]),
                .script = ScriptOf(codes[begin])};
        while (run.end < codes.size() && run.Extend(codes[run.end], levels[run.end], fonts)) {
        }
        Append(run, codes, characters);
        begin = run.end;
    }
}

void ShapedText::Append(const Run& run, std::u32string_view codes,
                        std::span<const MarkedCharacter> characters) {
    auto startCluster = [&](std::size_t index) {
        _clusters.push_back({.code = codes[index],
                             .markup = characters[index].markup,
                             .level = run.level,
                             .face = run.face,
                             .firstGlyph = std::uint32_t(_glyphs.size()),
                             .advance = ExtraAdvance(codes[index])});
    };
    if (!run.face) return startCluster(run.begin);

    const bool rightToLeft = run.level % 2 == 1;
    const auto firstCluster = std::ssize(_clusters);
    std::optional<std::size_t> current;
    for (const FontGlyph& glyph : run.face->Shape(codes, run.begin, run.end, rightToLeft)) {
        if (glyph.cluster != current) startCluster(glyph.cluster);
        current = glyph.cluster;
        TextCluster& cluster = _clusters.back();
        _glyphs.push_back({glyph.id, glyph.offset + Vector2(cluster.advance, 0)});
        ++cluster.glyphCount;
        cluster.advance += glyph.advance;
    }
    if (rightToLeft) std::reverse(_clusters.begin() + firstCluster, _clusters.end());
}

} // namespace Engine
