/*
 * Places an object in Awake or Start, as `awakeApply` says, relative to the camera's view or the
 * safe area. CalculatePosition turns the chosen rectangle into world corners and sets each aligned
 * axis; CalculateOffsetForPosition uses it in reverse to find the offsets of a given place. Later
 * screen changes are not followed unless SetAlignment is called again.
 */
#include "qor/gui/safe_area_alignment.h"

#include "engine/device/screen.h"
#include "qor/gui/get_screen.h"

namespace Qor::Utility {

void SafeAreaAlignment::SetAlignment() {
    const Ref<Camera> camera = GetScreen::FindCamera();
    if (!camera) return;
    GetTransform().SetPosition(CalculatePosition(GetTransform().Position(), *camera, hAlign, vAlign,
                                                 xOffset, yOffset, relativeSafeArea));
}

Vector3 SafeAreaAlignment::CalculatePosition(Vector3 current, const Camera& camera,
                                             hAlignment horizontal, vAlignment vertical,
                                             float xOffset, float yOffset, bool relativeSafeArea) {
    const Rect area = Screen::SafeArea();
    const Vector3 min =
        relativeSafeArea ? camera.ScreenToWorldPoint({area.Min(), 0}) : GetScreen::MinWorld(camera);
    const Vector3 max =
        relativeSafeArea ? camera.ScreenToWorldPoint({area.Max(), 0}) : GetScreen::MaxWorld(camera);
    const Vector3 center = (min + max) / 2.0f;

    // Offsets point right and up for every alignment, so an inset from the right edge is negative:
    // max.x 5 with xOffset -1 gives 4. An axis set to `none` keeps its coordinate and ignores its
    // offset.
    if (horizontal == hAlignment::left) current.x = min.x + xOffset;
    if (horizontal == hAlignment::center) current.x = center.x + xOffset;
    if (horizontal == hAlignment::right) current.x = max.x + xOffset;
    if (vertical == vAlignment::top) current.y = max.y + yOffset;
    if (vertical == vAlignment::center) current.y = center.y + yOffset;
    if (vertical == vAlignment::bottom) current.y = min.y + yOffset;
    return current;
}

Vector2 SafeAreaAlignment::CalculateOffsetForPosition(Vector3 position, const Camera& camera,
                                                      hAlignment horizontal, vAlignment vertical) {
    // Zero offsets give the bare alignment point: a left edge at -5 and a position at -3 yield 2.
    // An axis set to `none` yields 0.
    return Vector2(position -
                   CalculatePosition(position, camera, horizontal, vertical, 0, 0, false));
}

void SafeAreaAlignment::Awake() {
    if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::Start() {
    if (!awakeApply) SetAlignment();
}

} // namespace Qor::Utility
