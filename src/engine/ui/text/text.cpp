/*
 * Holds a label's text and style and turns them into sizes and quads on demand. Setters mark
 * layout and mesh dirty but drop the cached shaping only when characters or tags may change;
 * measuring and drawing both go through `Shaped()`, which shapes again on first use.
 */
#include "engine/ui/text/text.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_mesh.h"

namespace Engine {

void Text::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("text", _text);
    _style.Fields(fields);
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _shaped.reset();
    SetLayoutDirty();
    SetMeshDirty();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    // Of the style, only `richText` goes into shaping; size, wrapping and colours are applied
    // later to the same glyphs.
    if (style.richText != _style.richText) _shaped.reset();
    _style = style;
    SetLayoutDirty();
    SetMeshDirty();
}

void Text::SetBestFit(float minSize, float maxSize) {
    Set(&TextStyle::bestFit, true);
    Set(&TextStyle::minSize, minSize);
    // The larger size becomes `fontSize`, because the fit starts there and shrinks.
    Set(&TextStyle::fontSize, maxSize);
}

void Text::SetOutline(Color outlineColor, float ems) {
    Set(&TextStyle::outlineColor, outlineColor);
    Set(&TextStyle::outlineWidth, ems);
}

float Text::PreferredWidth() {
    return MeasureText(Shaped(), _style).x;
}

float Text::PreferredHeight() {
    return MeasureText(Shaped(), _style, GetRectTransform().GetRect().width).y;
}

LayoutSize Text::Measure(RectAxis axis) {
    return {.preferred = axis == RectAxis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::BuildMesh(DrawList& mesh) {
    AppendText(mesh, Shaped(), GetRectTransform().GetRect(), _style, GetColor());
}

const ShapedText& Text::Shaped() {
    if (!_shaped) _shaped.emplace(_text, _style.richText);
    return *_shaped;
}

} // namespace Engine
