#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Engine {

NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight);

/// Where an anchor lies in a rectangle, from (0, 0) at the lower left to (1, 1).
inline Vector2 AnchorPoint(TextAnchor anchor) {
    const int column = int(anchor) % 3, row = int(anchor) / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}

/// How a text is set. Text that does not fit its box overflows it.
struct TextStyle {
    float fontSize = 14; ///< The em, in the units of the box.
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true; ///< Whether tags take effect; see `ParseMarkup`.
    bool bestFit = false; ///< Shrinks from `fontSize` to `minSize` at the most, to fit the box.
    float minSize = 8;
    float lineSpacing = 1;
    bool bold = false;
    float outlineWidth = 0; ///< In ems; 0.15 at the most.
    float outlineDrop = 0;  ///< How many ems the outline is lowered by, to look like a shadow.
    Color outlineColor = Colors::Black;

    RECORD_FIELDS(fontSize, alignment, wrap, richText, bestFit, minSize, lineSpacing, bold,
                  outlineWidth, outlineDrop, outlineColor);
    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
