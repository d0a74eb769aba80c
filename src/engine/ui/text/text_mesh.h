#pragma once

#include <string_view>

#include "engine/ui/text/text_style.h"

namespace Engine {

class DrawList;
class ShapedText;

/// Sets a text in a box and adds its quads to a list. This is what puts glyphs into the atlas.
/// The alpha of `color` also fades the outline and the colours of tags.
void AppendText(DrawList& list, const ShapedText& text, Rect box, const TextStyle& style,
                Color color);
void AppendText(DrawList& list, std::string_view text, Rect box, const TextStyle& style,
                Color color);

} // namespace Engine
