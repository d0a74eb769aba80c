/*
 * Picks the first table entry that fits the screen's shape, resizes the camera by that entry's
 * `type`, then removes itself. A screen of the designed shape leaves the camera alone.
 */
#include "qor/gui/smart_aspect_ratio.h"

#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/camera.h"

namespace Qor {

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction,
                                      float defaultAspect) {
    // At size 5, designed for 16:9 and shown at 4:3, fraction 0 keeps 5, 1 gives about 5.71, and 2
    // gives about 6.67, which preserves the full width.
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction * 0.5f) + aspect);
}

void SmartAspectRatio::Awake() {
    if (defaultAspectX <= 0 || defaultAspectY <= 0) return;
    const Vector2 screen = Screen::Size();
    const Vector2 shape(defaultAspectX, defaultAspectY);
    const bool landscape = screen.y < screen.x;
    const float design = landscape ? shape.x / shape.y : shape.y / shape.x;
    const float ratio = landscape ? screen.x / screen.y : screen.y / screen.x;
    if (Approximately(ratio, design)) return;

    const Aspect* chosen = Choose(ratio);
    const Ref<Camera> camera = GetComponent<Camera>();
    if (chosen && chosen->type != 0 && camera) {
        camera->orthographicSize =
            SizeForAspect(camera->orthographicSize, camera->Aspect(), chosen->type, design);
    }
    Destroy(this);
}

const SmartAspectRatio::Aspect* SmartAspectRatio::Choose(float screenRatio) const {
    // Compared in whole hundredths: the screen's rounded, an entry's cut off.
    const int hundredths = RoundToInt(screenRatio * 100);
    // With the default table, a 1366x768 screen counts as 178: it misses 216, 205 and 200, then
    // takes 16:9 at 177, whose type 0 keeps the size.
    for (const Aspect& aspect : aspects) {
        if (aspect.y > 0 && hundredths >= std::int64_t{100} * aspect.x / aspect.y) return &aspect;
    }
    return nullptr;
}

} // namespace Qor
