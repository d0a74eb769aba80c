#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text/shaped_text.h"
#include "engine/ui/text/text_style.h"

namespace Engine {

/// A label, on a screen or world canvas. Setting what is set already costs nothing, and a new text
/// is not shaped until it is measured or drawn.
///
/// In a template its fields are `text` and the members of `TextStyle`.
class Text : public Graphic {
public:
    using Self = Text;
    using Super = Graphic;
    void Fields(FieldList& fields) override;

    /// UTF-8, tags included.
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    float FontSize() const { return _style.fontSize; }
    void SetFontSize(float size) { Set(&TextStyle::fontSize, size); }
    void SetAlignment(TextAnchor alignment) { Set(&TextStyle::alignment, alignment); }
    void SetWrap(bool wrap) { Set(&TextStyle::wrap, wrap); }
    void SetRichText(bool richText) { Set(&TextStyle::richText, richText); }
    void SetBold(bool bold) { Set(&TextStyle::bold, bold); }
    /// From now on the text takes the largest of these sizes at which it fits.
    void SetBestFit(float minSize, float maxSize);
    void SetOutline(Color outlineColor, float ems = 0.1f);

    /// The width without wrapping.
    float PreferredWidth();
    /// The height when wrapped at the rectangle's width.
    float PreferredHeight();
    LayoutSize Measure(RectAxis axis) override;

protected:
    void BuildMesh(DrawList& mesh) override;

private:
    template <class T>
    void Set(T TextStyle::*member, T value) {
        TextStyle style = _style;
        style.*member = value;
        SetStyle(style);
    }

    const ShapedText& Shaped();

    std::string _text;
    TextStyle _style;
    std::optional<ShapedText> _shaped;
};

} // namespace Engine
