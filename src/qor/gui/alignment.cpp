/*
 * Converts between an object's world position and offsets measured from a camera's view. Each axis
 * is reduced to an origin and a unit, and both directions of the conversion use that same pair, so
 * an offset computed from a position leads back to it. The component applies this once, on waking
 * or on starting, and a later change of view needs another call.
 */
#include "qor/gui/alignment.h"

#include "qor/gui/get_screen.h"

namespace Qor {
namespace {

/// Where offsets along one axis start, and how long their unit is.
struct Ruler {
    float origin;
    float unit = 1;

    float PositionAt(float offset) const { return origin + unit * offset; }
    // A unit of 0 marks an axis that isn't aligned, where any position has the offset 0.
    float OffsetOf(float position) const { return unit == 0 ? 0 : (position - origin) / unit; }
};

Ruler RulerFor(hAlignment alignment, const Camera& camera, float position) {
    const float center = camera.GetTransform().Position().x;
    const float right = GetScreen::MaxWorld(camera).x;
    switch (alignment) {
        case hAlignment::left: return {GetScreen::MinWorld(camera).x};
        case hAlignment::center: return {center};
        case hAlignment::right: return {right};
        // The unit is half the view's width: with the centre at 2 and the right edge at 12 it is
        // 10, so an offset of 0.5 gives 7.
        case hAlignment::centerRelative: return {center, std::abs(right - center)};
        // With the present position as origin and no unit, every offset leads back to where the
        // object already is.
        default: return {position, 0};
    }
}

Ruler RulerFor(vAlignment alignment, const Camera& camera, float position) {
    const float center = camera.GetTransform().Position().y;
    const float top = GetScreen::MaxWorld(camera).y;
    switch (alignment) {
        case vAlignment::top: return {top};
        case vAlignment::center: return {center};
        case vAlignment::bottom: return {GetScreen::MinWorld(camera).y};
        case vAlignment::centerRelative: return {center, std::abs(top - center)};
        default: return {position, 0};
    }
}

} // namespace

void Alignment::SetAlignment() {
    const Ref<Camera> camera = GetScreen::FindCamera();
    if (!camera) return;
    GetTransform().SetPosition(CalculatePosition(
        GetTransform().Position(), *camera, relative ? hAlignment::centerRelative : hAlign,
        relative ? vAlignment::centerRelative : vAlign, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
    const Ref<Camera> camera = GetScreen::FindCamera();
    if (!camera) return;
    // The offsets have to be in the unit of the new alignment, or the object would jump.
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    // The object isn't moved here; only its alignment and offsets are rewritten to match where it
    // stands.
    const Vector2 offset =
        CalculateOffsetForPosition(GetTransform().Position(), *camera, hAlign, vAlign);
    xOffset = offset.x;
    yOffset = offset.y;
}

Vector3 Alignment::CalculatePosition(Vector3 position, const Camera& camera, hAlignment horizontal,
                                     vAlignment vertical, float xOffset, float yOffset) {
    // Depth is passed through, since alignment concerns only x and y.
    return {RulerFor(horizontal, camera, position.x).PositionAt(xOffset),
            RulerFor(vertical, camera, position.y).PositionAt(yOffset), position.z};
}

Vector2 Alignment::CalculateOffsetForPosition(Vector3 position, const Camera& camera,
                                              hAlignment horizontal, vAlignment vertical) {
    return {RulerFor(horizontal, camera, position.x).OffsetOf(position.x),
            RulerFor(vertical, camera, position.y).OffsetOf(position.y)};
}

void Alignment::Awake() {
    if (awakeApply) SetAlignment();
}

// Takes the case that Awake leaves out, so with an unchanged flag the object is placed by one of
// the two.
void Alignment::Start() {
    if (!awakeApply) SetAlignment();
}

} // namespace Qor
