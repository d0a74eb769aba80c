#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace Engine {

/// What the tags round a character ask for.
struct Markup {
    std::optional<Color32> color; ///< In place of the text's own.
    float size = 0;               ///< In place of the text's font size, unless 0.
    bool bold = false;
    bool italic = false;
};

struct MarkedCharacter {
    char32_t code = 0;
    Markup markup;
};

/// Decodes UTF-8; each malformed byte becomes U+FFFD. With `richText` the tags `<b>`, `<i>`,
/// `<size=30>` and `<color=red>` or `<color=#ff8000>` take effect up to their closing tags, or to
/// the end. Whatever else stands in angle brackets is ordinary text.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool richText);

} // namespace Engine
