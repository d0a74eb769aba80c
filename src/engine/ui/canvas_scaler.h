#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Scales the screen canvas beside it so that the reference resolution just fits the screen; along
/// the other axis the canvas expands. A canvas without one has a pixel to a unit.
class CanvasScaler final : public UiComponent {
public:
    CLASS_FIELDS(CanvasScaler, UiComponent, _referenceResolution);

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    /// Pixels to a canvas unit on a screen of this size.
    float ScaleFor(Vector2 screen) const;

protected:
    void OnEnable() override { Refit(); }

private:
    void Refit();

    Vector2 _referenceResolution{1280, 720};
};

} // namespace Engine
