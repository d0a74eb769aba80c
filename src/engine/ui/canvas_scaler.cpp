/*
 * Derives a canvas's scale from a reference resolution and has that canvas refit when the
 * resolution is set.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/ui/canvas.h"

namespace Engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Refit();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    const Vector2 scales = screen / glm::max(_referenceResolution, 1.0f);
    // On 1920 by 1440, a reference of 1280 by 720 gives 1.5 and 2; the smaller keeps both axes
    // within the screen.
    return std::min(scales.x, scales.y);
}

void CanvasScaler::Refit() {
    if (Canvas* canvas = GetRectTransform().parts.canvas.Get()) canvas->FitScreen();
}

} // namespace Engine
