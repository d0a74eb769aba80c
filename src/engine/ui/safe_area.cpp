/*
 * Expresses the safe area as anchor fractions, such as 0.05 for 50 of 1000 pixels, and sets them
 * only on a change.
 */
#include "engine/ui/safe_area.h"

#include "engine/device/screen.h"

namespace Engine {

void SafeArea::Fit() {
    const Vector2 screen = glm::max(Screen::Size(), 1.0f);
    const Rect area = Screen::SafeArea();
    const Vector2 min = area.Min() / screen, max = area.Max() / screen;
    RectTransform& rect = GetRectTransform();
    if (rect.AnchorMin() != min || rect.AnchorMax() != max) rect.SetAnchors(min, max);
}

} // namespace Engine
