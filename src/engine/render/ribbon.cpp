#include "engine/render/ribbon.h"

namespace Engine {
namespace {

/// Half the width of the ribbon at point `i`, as a vector.
Vector3 SideAt(std::span<const RibbonPoint> points, std::size_t i, Vector3 toViewer) {
    const Vector3 here = points[i].position;
    const Vector3 in = Normalized(here - points[i > 0 ? i - 1 : i].position);
    const Vector3 out = Normalized(points[i + 1 < points.size() ? i + 1 : i].position - here);
    const Vector3 along = Normalized(in + out);
    // A corner is mitred to keep the width, but never into a long spike.
    const float straightness = std::max({glm::dot(along, in), glm::dot(along, out), 0.6f});
    return Normalized(glm::cross(along, toViewer)) * (points[i].width / 2 / straightness);
}

} // namespace

void AddRibbon(DrawList& list, std::span<const RibbonPoint> points, RibbonFacing facing,
               const View& view) {
    DrawVertex lastLow, lastHigh;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vector3 toViewer =
            facing == RibbonFacing::Up ? WorldUp : Normalized(view.Position() - point.position);
        const Vector3 side = SideAt(points, i, toViewer);
        const DrawVertex low{point.position - side, {point.u, 0}, ToColor32(point.color)};
        const DrawVertex high{point.position + side, {point.u, 1}, low.color};
        if (i > 0) list.AddQuad({lastLow, lastHigh, high, low});
        lastLow = low;
        lastHigh = high;
    }
}

} // namespace Engine
