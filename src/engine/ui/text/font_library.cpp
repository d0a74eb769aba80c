/*
 * Chooses a typeface for each character from the fonts that fontconfig lists. The constructor
 * sorts the outline fonts once by rank, and later searches walk that order and take the first font
 * that has the character and can be opened. FaceFor asks the main face first and remembers the
 * outcome of each search for the others. The font files are opened lazily, while coverage and
 * ranking come from fontconfig's patterns alone.
 */
#include "engine/ui/text/font_library.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"
#include "engine/ui/text/font_face.h"

namespace Engine {
namespace {

/// Fallback families by the start of their names, the best match for the main one first.
constexpr std::string_view preferredFallbacks[] = {"Noto Sans", "WenQuanYi", "DejaVu Sans"};

// The view points into the pattern and is valid only as long as that is. It is empty when the
// property is missing.
std::string_view TextOf(const FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

// A missing property leaves the 0 in place.
int NumberOf(const FcPattern* pattern, const char* property) {
    int value = 0;
    FcPatternGetInteger(pattern, property, 0, &value);
    return value;
}

/// An installed font, which is opened on first use.
class InstalledFont {
public:
    explicit InstalledFont(const FcPattern* pattern) : _pattern(pattern) {}

    std::string_view Family() const { return TextOf(_pattern, FC_FAMILY); }

    bool Has(char32_t code) const {
        FcCharSet* characters = nullptr;
        return FcPatternGetCharSet(_pattern, FC_CHARSET, 0, &characters) == FcResultMatch &&
               FcCharSetHasChar(characters, code);
    }

    /// Lower is better: upright, of normal width and of the right weight. The name settles ties.
    auto Rank(std::string_view mainFamily) const {
        const std::string_view family = Family();
        const auto preferred = std::ranges::find_if(
            preferredFallbacks, [&](std::string_view start) { return family.starts_with(start); });
        // The main family's bold is as light as the regular weight of most others.
        const int weight = family == mainFamily ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
        return std::tuple(family != mainFamily, preferred, NumberOf(_pattern, FC_SLANT),
                          std::abs(NumberOf(_pattern, FC_WEIGHT) - weight),
                          std::abs(NumberOf(_pattern, FC_WIDTH) - FC_WIDTH_NORMAL), family);
    }

    /// Null when the file is unreadable, which is logged once.
    const FontFace* Open() {
        // A failed font stays in the list, and the flag keeps later searches from reading its file
        // again.
        if (_face || _isBroken) return _face.get();
        try {
            _face = std::make_unique<FontFace>(std::string(TextOf(_pattern, FC_FILE)),
                                               NumberOf(_pattern, FC_INDEX));
        } catch (const std::exception& error) {
            _isBroken = true;
            Log::Error("{}", error.what());
        }
        return _face.get();
    }

private:
    const FcPattern* _pattern;
    std::unique_ptr<FontFace> _face;
    bool _isBroken = false;
};

bool HasOutlines(const FcPattern* pattern) {
    FcBool outline = FcFalse;
    FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline);
    return outline;
}

} // namespace

// The config owns the patterns that the fonts point to, so the two must live together.
struct FontLibrary::InstalledFonts {
    std::unique_ptr<FcConfig, void (*)(FcConfig*)> config{FcInitLoadConfigAndFonts(),
                                                          FcConfigDestroy};
    std::vector<InstalledFont> fonts; ///< The best first.
};

FontLibrary::FontLibrary(std::string_view mainFamily)
    : _installed(std::make_unique<InstalledFonts>()) {
    std::vector<InstalledFont>& fonts = _installed->fonts;
    FcConfig* config = _installed->config.get();
    if (const FcFontSet* set = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr) {
        for (int i = 0; i < set->nfont; ++i) {
            if (HasOutlines(set->fonts[i])) fonts.emplace_back(set->fonts[i]);
        }
    }
    std::ranges::sort(fonts, {}, [&](const InstalledFont& font) { return font.Rank(mainFamily); });

    if (fonts.empty() || fonts.front().Family() != mainFamily) {
        Log::Error("The font {} is not installed", mainFamily);
    }
    // Takes the best-ranked font that has an "a" and opens, so an unreadable main font is replaced
    // by the next in line.
    _main = FindFallback(U'a');
}

FontLibrary::~FontLibrary() = default;

const FontFace* FontLibrary::FaceFor(char32_t code) {
    if (_main && _main->Has(code)) return _main;
    // The new entry starts as null and stays so when the search fails. A character that no font
    // has is thus searched for only once.
    const auto [entry, isNew] = _fallbacks.try_emplace(code);
    if (isNew) entry->second = FindFallback(code);
    return entry->second ? entry->second : _main;
}

const FontFace* FontLibrary::FindFallback(char32_t code) {
    for (InstalledFont& font : _installed->fonts) {
        // The pattern's character set is checked first, so a font without the character is not
        // opened for it.
        if (const FontFace* face = font.Has(code) ? font.Open() : nullptr) return face;
    }
    return nullptr;
}

} // namespace Engine
