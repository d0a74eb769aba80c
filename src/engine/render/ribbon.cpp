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

void AddStretch(DrawList& list, const RibbonPoint& from, Vector3 fromSide, const RibbonPoint& to,
                Vector3 toSide) {
    // A mitred corner reaches along the stretch; u follows it, or the texture would be skewed.
    const Vector3 way = to.position - from.position;
    const Vector3 uSlope = way * (to.u - from.u) / glm::dot(way, way);
    auto corner = [&](const RibbonPoint& point, Vector3 side, float v) {
        return DrawVertex{
            point.position + side, {point.u + glm::dot(side, uSlope), v}, ToColor32(point.color)};
    };
    list.AddQuad({corner(from, -fromSide, 0), corner(from, fromSide, 1), corner(to, toSide, 1),
                  corner(to, -toSide, 0)});
}

} // namespace

void AddRibbon(DrawList& list, std::span<const RibbonPoint> points, RibbonFacing facing,
               const View& view) {
    Vector3 lastSide;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 toViewer =
            facing == RibbonFacing::Up ? WorldUp : Normalized(view.Position() - points[i].position);
        const Vector3 side = SideAt(points, i, toViewer);
        if (i > 0) AddStretch(list, points[i - 1], lastSide, points[i], side);
        lastSide = side;
    }
}

} // namespace Engine
