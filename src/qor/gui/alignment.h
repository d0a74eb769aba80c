#pragma once

#include "engine/render/camera.h"
#include "qor/namespaces.h"

namespace Qor {

/// `centerRelative` measures the offset in halves of the screen rather than in world units.
NAMED_ENUM(hAlignment, none, left, center, right, centerRelative);
NAMED_ENUM(vAlignment, none, top, center, bottom, centerRelative);

/// Pins its object to an edge or the centre of an orthographic camera's view.
class Alignment : public Component {
public:
    bool awakeApply = true; ///< Otherwise it is placed in its first frame.
    bool relative = false;  ///< An older way to say `centerRelative` for both axes.
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;
    CLASS_FIELDS(Alignment, Component, awakeApply, relative, vAlign, hAlign, xOffset, yOffset);

    /// Does nothing without a camera.
    void SetAlignment();
    /// Has the object keep its present place in proportion to the screen.
    void GetRelativePosition();

    static Vector3 CalculatePosition(Vector3 position, const Camera& camera, hAlignment horizontal,
                                     vAlignment vertical, float xOffset, float yOffset);
    /// The offsets that give this position.
    static Vector2 CalculateOffsetForPosition(Vector3 position, const Camera& camera,
                                              hAlignment horizontal, vAlignment vertical);

private:
    void Awake() override;
    void Start() override;
};

namespace Linker {
using Qor::Alignment;
}

} // namespace Qor
