/*
 * Nearly every solid here is built from loops of equally many vertices, which StitchLoops then
 * joins, each loop to the next. Turn, Limb and Tube lay their loops round an axis through AddLoop,
 * while Extrusion lays them round an outline, one for each step of its rim, and closes the ends
 * with triangles. Profiles run from the bottom of the axis to the top, or from the rim inwards for
 * flat shapes. Segment counts come from the widest radius, and where a unit shape is scaled
 * afterwards, the tolerance or the count already allows for the final size.
 */
#include "engine/render/model/shapes.h"

#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Shapes {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// Adds a loop of vertices round the line through `center` along `axis`.
void AddLoop(Mesh& mesh, Vector3 center, Vector3 axis, Vector3 side, OutlinePoint at,
             int segments) {
    // Rounding can leave a pole slightly off the axis or even at a negative radius, so anything up
    // to 1e-6 becomes exactly 0 and the whole loop falls on one point.
    const float radius = at.position.x > 1e-6f ? at.position.x : 0;
    // The vertices of a smooth pole are made alike, so that they can be joined.
    if (radius == 0 && std::abs(at.normal.x) < 1e-3f) at.normal.x = 0;
    const Vector3 across = glm::cross(axis, side);
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * pi * i / segments;
        const Vector3 out = side * std::cos(angle) + across * std::sin(angle);
        // Adding a zero vector turns any -0 in the normal into +0, so the vertices of a smooth
        // pole are equal bit for bit too.
        mesh.AddVertex({center + out * radius + axis * at.position.y,
                        out * at.normal.x + axis * at.normal.y + Vector3(0)});
    }
}

Mesh Turn(const Outline& profile, int segments) {
    Mesh mesh;
    for (const OutlinePoint& point : profile) {
        AddLoop(mesh, {}, WorldUp, WorldForward, point, segments);
    }
    mesh.StitchLoops(profile.size(), segments);
    return mesh;
}

Mesh Scaled(Mesh mesh, Vector3 scale) {
    mesh.Apply(glm::scale(Matrix4(1), scale));
    return mesh;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // The cross product vanishes for parallel vectors, so a direction close to the x axis, such as
    // (1, 0, 0), is crossed with up instead of right.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? WorldRight : WorldUp));
}

/// Rounding too fine to be seen is not worth its triangles.
float Visible(float rounding, float tolerance) {
    return rounding > tolerance * 1.5f ? rounding : 0;
}

} // namespace

Mesh Ellipsoid(Vector3 size, float tolerance) {
    return Egg(size, 0, tolerance);
}

Mesh Egg(Vector3 size, float taper, float tolerance) {
    const float width = std::max(size.x, size.z) / 2;
    Outline profile;
    // The arc has radius 1 and is enlarged at the end, so the tolerance is shrunk to match: for a
    // size of (2, 4, 2) the largest scale is 2, and 0.01 becomes 0.005 here.
    AddArc(profile, {}, 1, -pi / 2, pi / 2, tolerance / std::max(width, size.y / 2));
    for (OutlinePoint& point : profile) {
        const auto [x, y] = std::pair(point.position.x, point.position.y);
        // With a taper of 0.5 the radius is multiplied by 0.5 at the top, where y is 1, by 1 at
        // the middle and by 1.5 at the bottom.
        const float narrowing = 1 - taper * y;
        // The normal is at right angles to the slope of the narrowed curve, found by
        // differentiating x * (1 - taper * y) along the circle. With a taper of 0 it is the
        // circle's own (x, y).
        point = {{x * narrowing, y}, Normalized(Vector2(x, y * narrowing + taper * x * x))};
    }
    return Scaled(Turn(profile, CircleSegments(width, tolerance)), size / 2.0f);
}

Mesh Box(Vector3 size, float rounding, float tolerance) {
    const Vector3 half = size / 2.0f;
    // No rounding may pass half the shortest side, or the roundings of opposite edges would
    // overlap. The depth counts as well, since Extrusion rounds its rims by the same amount.
    rounding = Visible(std::min({rounding, half.x, half.y, half.z}), tolerance);
    const Vector2 corners[] = {
        {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
    return Extrusion(RoundedOutline(corners, rounding, true, tolerance), size.z, rounding,
                     tolerance);
}

Mesh Limb(Vector3 from, Vector3 to, float fromRadius, float toRadius, float tolerance) {
    const float length = glm::distance(from, to);
    // This is the sine of the angle by which the skin's normals lean towards `to`. Radii 2 and 1
    // at a distance of 2 give 0.5, so both arcs meet the skin at 30 degrees above their equators.
    const float slant = (fromRadius - toRadius) / std::max(length, 1e-6f);
    const float seam = std::asin(std::clamp(slant, -1.0f, 1.0f));
    Outline profile;
    // At a slant of 1 or more the first ball holds the second, and at -1 or less the second holds
    // the first; the inner ball is then left out.
    if (slant > -1) AddArc(profile, {0, 0}, fromRadius, -pi / 2, seam, tolerance);
    if (slant < 1) AddArc(profile, {0, length}, toRadius, seam, pi / 2, tolerance);

    const Vector3 axis = length > 1e-6f ? (to - from) / length : WorldUp;
    const int segments = CircleSegments(std::max(fromRadius, toRadius), tolerance);
    Mesh mesh;
    for (const OutlinePoint& point : profile) {
        AddLoop(mesh, from, axis, AnyPerpendicular(axis), point, segments);
    }
    mesh.StitchLoops(profile.size(), segments);
    return mesh;
}

Mesh Cylinder(float radius, float topRadius, float height, float rounding, float tolerance) {
    // The whole cross-section is rounded, so that a cone's tip is too, and its right half is kept.
    const float top = height / 2;
    // Starting at the bottom left puts the right half in one unbroken run from bottom to top,
    // which is the order that the profile needs.
    std::vector<Vector2> corners{{-radius, -top}, {radius, -top}, {topRadius, top}};
    if (topRadius > 0) corners.emplace_back(-topRadius, top);
    Outline profile = RoundedOutline(corners, Visible(rounding, tolerance), true, tolerance);
    std::erase_if(profile, [](const OutlinePoint& point) {
        return point.position.x < -1e-6f || (point.position.x < 1e-6f && point.normal.x < -1e-3f);
    });
    // The caps' middle points lie on the axis with straight normals. The upper one takes its
    // height from the last point kept, because a rounded cone ends below `top`.
    profile.insert(profile.begin(), {{0, -top}, {0, -1}});
    profile.push_back({{0, profile.back().position.y}, {0, 1}});
    return Lathe(profile, tolerance);
}

Mesh Torus(float radius, float tubeRadius, float degrees, float tolerance) {
    Outline circle;
    if (degrees >= 360) {
        AddArc(circle, {radius, 0}, tubeRadius, 0, 2 * pi, tolerance);
        return Lathe(circle, tolerance);
    }
    const float half = glm::radians(degrees) / 2;
    // The arc's y becomes x and its x becomes z, which centres the path on +z: 180 degrees run
    // from x = -radius through z = radius to x = radius.
    AddArc(circle, {}, radius, -half, half, tolerance / 2);
    std::vector<Vector4> path;
    for (const OutlinePoint& point : circle) {
        path.emplace_back(point.position.y, 0, point.position.x, tubeRadius);
    }
    return Tube(path, tolerance);
}

Mesh Lathe(const Outline& profile, float tolerance) {
    float radius = 0;
    for (const OutlinePoint& point : profile) radius = std::max(radius, point.position.x);
    return Turn(profile, CircleSegments(radius, tolerance));
}

Mesh Tube(std::span<const Vector4> path, float tolerance) {
    // The path must have at least one point, as an empty range has no maximum.
    const int segments = CircleSegments(std::ranges::max(path, {}, &Vector4::w).w, tolerance);
    const std::size_t last = path.size() - 1;
    Mesh mesh;
    Vector3 side;
    for (std::size_t i = 0; i <= last; ++i) {
        // The direction at a point runs from the neighbour before it to the one after, or from the
        // point itself at an end. Its w is the change of radius over the same stretch.
        const Vector4 span = path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0];
        Vector3 axis = Normalized(Vector3(span));
        if (axis == Vector3(0)) axis = WorldUp;
        // Carried along from loop to loop, so that the skin does not twist.
        side = Normalized(ProjectOnPlane(side, axis));
        // Nothing is left of the old side when the path turns to run straight along it.
        if (side == Vector3(0)) side = AnyPerpendicular(axis);

        // The normal leans back where the hose widens: a radius growing by 1 over a length of 1
        // gives -45 degrees.
        const float seam = std::atan2(-span.w, glm::length(Vector3(span)));
        // This stays above the 1e-6 at which AddLoop would close the loop to a point.
        const float radius = std::max(path[i].w, 1e-4f);
        Outline loops;
        if (i == 0) {
            AddArc(loops, {}, radius, -pi / 2, seam, tolerance);
        } else if (i == last) {
            AddArc(loops, {}, radius, seam, pi / 2, tolerance);
        } else {
            const Vector2 normal(std::cos(seam), std::sin(seam));
            loops.push_back({normal * radius, normal});
        }
        for (const OutlinePoint& at : loops) AddLoop(mesh, path[i], axis, side, at, segments);
    }
    // The ends add as many loops as their arcs need, so the number is worked out from the
    // vertices.
    mesh.StitchLoops(mesh.vertices.size() / segments, segments);
    return mesh;
}

Mesh Extrusion(const Outline& outline, float depth, float rounding, float tolerance) {
    const float half = depth / 2;
    rounding = Visible(std::min(rounding, half), tolerance);
    // The rim in cross-section: x is the distance out from the outline, y the depth.
    Outline rim;
    if (rounding > 0) {
        AddArc(rim, {-rounding, rounding - half}, rounding, -pi / 2, 0, tolerance);
        AddArc(rim, {-rounding, half - rounding}, rounding, 0, pi / 2, tolerance);
    } else {
        // Both edges appear twice, once with the cap's normal and once with the side's, which
        // keeps them sharp.
        rim = {
            {{0, -half}, {0, -1}}, {{0, -half}, {1, 0}}, {{0, half}, {1, 0}}, {{0, half}, {0, 1}}};
    }

    Mesh mesh;
    for (const OutlinePoint& step : rim) {
        for (const OutlinePoint& point : outline) {
            mesh.AddVertex({{point.position + point.normal * step.position.x, step.position.y},
                            {point.normal * step.normal.x, step.normal.y}});
        }
    }
    mesh.StitchLoops(rim.size(), outline.size());

    const std::vector<int> cap = Triangulate(outline);
    // Each loop holds the outline's points in the same order, so one triangulation serves the
    // first and the last loop. With 4 points and 4 steps there are 16 vertices, and the second cap
    // starts at 12.
    for (std::size_t first : {std::size_t(0), mesh.vertices.size() - outline.size()}) {
        for (std::size_t i = 0; i < cap.size(); i += 3) {
            mesh.AddTriangle(first + cap[i], first + cap[i + 1], first + cap[i + 2]);
        }
    }
    return mesh;
}

Mesh Disc(float radius, float innerRadius, float tolerance) {
    return Lathe({{{radius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, tolerance);
}

Mesh Blob(Vector2 size, float tolerance) {
    constexpr float radii[] = {1, 0.85f, 0.55f, 0};
    constexpr std::uint8_t alphas[] = {0, 70, 220, 255};
    Outline profile;
    for (float radius : radii) profile.push_back({{radius, 0}, {0, 1}});

    // A soft edge hides corners that a hard one would show.
    const int segments = std::max(8, CircleSegments(std::max(size.x, size.y) / 2, tolerance * 2));
    Mesh mesh = Turn(profile, segments);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Vertices lie loop by loop, so the division gives the loop: with 8 segments, vertex 17 is
        // in loop 2 and gets 220.
        mesh.vertices[i].color.a = alphas[i / segments];
    }
    return Scaled(std::move(mesh), {size.x / 2, 1, size.y / 2});
}

} // namespace Engine::Shapes
