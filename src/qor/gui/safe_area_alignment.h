#pragma once

#include "engine/render/camera.h"
#include "qor/namespaces.h"

namespace Qor::Utility {

/// Moves its object to an edge or the middle of what an orthographic camera sees of the safe area.
class SafeAreaAlignment : public Component {
public:
    NESTED_ENUM(vAlignment, none, top, center, bottom);
    NESTED_ENUM(hAlignment, none, left, center, right);

    bool awakeApply = true;       ///< Otherwise it moves in its first frame.
    bool relativeSafeArea = true; ///< Otherwise the whole view counts.
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0, yOffset = 0; ///< World units.
    CLASS_FIELDS(SafeAreaAlignment, Component, awakeApply, relativeSafeArea, vAlign, hAlign,
                 xOffset, yOffset);

    /// Without a camera, the object stays where it is.
    void SetAlignment();

    static Vector3 CalculatePosition(Vector3 current, const Camera& camera, hAlignment horizontal,
                                     vAlignment vertical, float xOffset, float yOffset,
                                     bool relativeSafeArea);
    /// The offsets that give `position` within the camera's whole view.
    static Vector2 CalculateOffsetForPosition(Vector3 position, const Camera& camera,
                                              hAlignment horizontal, vAlignment vertical);

private:
    void Awake() override;
    void Start() override;
};

} // namespace Qor::Utility
