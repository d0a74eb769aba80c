/*
 * Builds flat curves as points with normals, and fills closed ones with triangles. Corners become
 * either straight lines with rounded corners or a smooth curve, and the arcs take their number of
 * pieces from `CircleSegments`. Normals and the ear test both count on points that run
 * anticlockwise, with the inside on the left; `SignedArea` tells which way a list runs. Closed
 * lists wrap from the last point to the first, while open ones stop at their ends.
 */
#include "engine/render/model/outline.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Positive when `b` points to the left of `a`, which on an anticlockwise outline means a corner
// that bulges outwards.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// A quarter turn clockwise: the bottom edge, running along (1, 0), faces (0, -1).
Vector2 Outward(Vector2 direction) {
    return Normalized(Vector2(direction.y, -direction.x));
}

/// The element `i`, which may lie just beyond either end of the list.
template <class Point>
Point Neighbour(std::span<const Point> points, int i, bool closed) {
    const int count = points.size();
    // Beyond the end of an open list this gives the end point itself, which callers rely on to get
    // the single edge there.
    return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
}

void AddCorner(Outline& outline, Vector2 before, Vector2 corner, Vector2 after, float radius,
               float tolerance) {
    const Vector2 in = Outward(corner - before), out = Outward(after - corner);
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
    // A nearly straight corner has a slope near zero, by which `room` would be divided below. Both
    // points share one place but keep the normals of their own edges.
    if (radius <= 0 || std::abs(turn) < 0.01f) {
        outline.insert(outline.end(), {{corner, in}, {corner, out}});
        return;
    }
    const float slope = std::tan(std::abs(turn) / 2);
    // An arc uses up `radius * slope` of each edge. Stopping at half the shorter edge keeps the
    // arcs of neighbouring corners from overlapping: at a right angle the slope is 1, so edges of
    // 4 and 2 cut a radius of 3 down to 1.
    const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
    radius = std::min(radius, room / slope);

    // In a hollow corner the circle lies outside, which a negative radius expresses.
    const float signedRadius = std::copysign(radius, turn);
    // The arc begins where it touches the incoming edge. With a negative radius its points lie
    // opposite to their normals, so the normals still face out of the solid.
    const Vector2 start = corner - Normalized(corner - before) * radius * slope;
    const float from = std::atan2(in.y, in.x);
    AddArc(outline, start - in * signedRadius, signedRadius, from, from + turn, tolerance);
}

bool IsEar(const Outline& outline, std::span<const int> left, int a, int b, int c) {
    const Vector2 pa = outline[a].position, pb = outline[b].position, pc = outline[c].position;
    // A hollow or straight corner is no ear. Nor is one whose triangle holds another remaining
    // point, even just on its edge.
    if (Cross(pb - pa, pc - pb) <= 0) return false;
    return std::ranges::none_of(left, [&](int other) {
        const Vector2 p = outline[other].position;
        return other != a && other != b && other != c && Cross(pb - pa, p - pa) >= 0 &&
               Cross(pc - pb, p - pb) >= 0 && Cross(pa - pc, p - pc) >= 0;
    });
}

} // namespace

int CircleSegments(float radius, float tolerance) {
    // A chord across an angle `step` strays from its circle by radius * (1 - cos(step / 2)),
    // solved here for `step`. Radius 1 and tolerance 0.01 give about 22.2 pieces, rounded up to 23
    // and then to 24.
    const float step = 2 * std::acos(1 - Clamp01(tolerance / radius));
    const int segments = std::clamp(CeilToInt(2 * pi / step), 4, 64);
    return segments + segments % 2; // An even number keeps the two sides of a model alike.
}

void AddArc(Outline& outline, Vector2 center, float radius, float from, float to, float tolerance) {
    const float share = std::abs(to - from) / (2 * pi);
    // Taking off 0.3 saves a step when the share is only just above a whole number: 3.2 pieces
    // become 3, while 3.5 become 4.
    const int steps =
        std::max(1, CeilToInt(CircleSegments(std::abs(radius), tolerance) * share - 0.3f));
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, float(i) / steps);
        const Vector2 normal(std::cos(angle), std::sin(angle));
        outline.push_back({center + normal * radius, normal});
    }
}

Outline RoundedOutline(std::span<const Vector2> corners, float radius, bool closed,
                       float tolerance) {
    Outline outline;
    const int count = corners.size();
    for (int i = 0; i < count; ++i) {
        const Vector2 before = Neighbour(corners, i - 1, closed);
        const Vector2 after = Neighbour(corners, i + 1, closed);
        if (closed || (i > 0 && i < count - 1)) {
            AddCorner(outline, before, corners[i], after, radius, tolerance);
        } else {
            // The end of an open outline has one edge and so one normal.
            outline.push_back({corners[i], Outward(after - before)});
        }
    }
    return outline;
}

Outline SmoothOutline(std::span<const Vector2> points, bool closed, float tolerance) {
    std::vector<Vector4> knots;
    // The curve sampler works on four values, so the two spare ones stay zero.
    for (const Vector2& point : points) knots.emplace_back(point, 0, 0);
    const std::vector<Vector4> samples = SampleCurve(knots, closed, tolerance);

    Outline outline;
    for (int i = 0; i < std::ssize(samples); ++i) {
        const Vector2 here = samples[i];
        const Vector2 before = Neighbour<Vector4>(samples, i - 1, closed);
        const Vector2 after = Neighbour<Vector4>(samples, i + 1, closed);
        // The normal is midway between those of the two edges that meet here. At an open end one
        // of them has no length, and the other decides.
        outline.push_back({here, Normalized(Outward(here - before) + Outward(after - here))});
    }
    return outline;
}

std::vector<Vector4> SampleCurve(std::span<const Vector4> points, bool closed, float tolerance) {
    std::vector<Vector4> samples;
    const int count = points.size();
    auto tangentAt = [&](int i) {
        const bool isEnd = !closed && (i == 0 || i == count - 1);
        // Half the way from the previous point to the next. At an open end that span is a single
        // chord, so it counts in full.
        return (Neighbour(points, i + 1, closed) - Neighbour(points, i - 1, closed)) *
               (isEnd ? 1.0f : 0.5f);
    };
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vector4 chord = Neighbour(points, i + 1, closed) - points[i];
        const Vector4 leave = tangentAt(i) - chord, arrive = tangentAt(i + 1) - chord;
        // Estimates how far the curve leaves the chord. The error falls with the square of the
        // steps, hence the root: a bulge of 8 tolerances takes 3 steps, and a straight, even run
        // takes 1.
        const float bulge = (glm::length(leave) + glm::length(arrive)) / 6;
        const int steps = std::clamp(CeilToInt(std::sqrt(bulge / tolerance)), 1, 12);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            // A cubic that starts at one point and ends at the next with the two tangents. The end
            // is left to the next span, so no point appears twice.
            samples.push_back(points[i] + chord * t + (leave * (1 - t) - arrive * t) * t * (1 - t));
        }
    }
    if (!closed) samples.push_back(points.back());
    return samples;
}

float SignedArea(std::span<const Vector2> points) {
    float area = 0;
    for (int i = 0; i < std::ssize(points); ++i) {
        // The unit square from (0, 0) anticlockwise adds 0, 1/2, 1/2 and 0, which makes 1.
        area += Cross(points[i], Neighbour(points, i + 1, true)) / 2;
    }
    return area;
}

std::vector<int> Triangulate(const Outline& outline) {
    std::vector<int> left, triangles;
    for (int i = 0; i < std::ssize(outline); ++i) {
        const Vector2 next = outline[(i + 1) % outline.size()].position;
        // Of points at one place only the last is kept, since its twin would lie on the triangle's
        // edge and stop the corner from being an ear.
        if (glm::distance(outline[i].position, next) > 1e-6f) left.push_back(i);
    }
    // An outline that crosses itself runs out of ears, and is then left partly open.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        // Moving on after each cut spreads the triangles round the outline. `misses` counts
        // failures in a row, so the loop ends after a full round without an ear.
        at = (at + 1) % left.size();
        const int a = Neighbour<int>(left, int(at) - 1, true), b = left[at];
        const int c = Neighbour<int>(left, int(at) + 1, true);
        if (!IsEar(outline, left, a, b, c)) {
            ++misses;
            continue;
        }
        // The three indices keep the outline's order, so each triangle runs anticlockwise too. A
        // square loses one corner, then its last triangle, which gives two.
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + at);
        misses = 0;
    }
    return triangles;
}

} // namespace Engine
