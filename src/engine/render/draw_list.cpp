/*
 * Gathers triangles into shared vertex and index arrays, split into batches by texture and mode.
 * Rectangles, quads, triangles and appended lists all go through AddPolygon, which cuts them to
 * the clip rectangle where needed, and then AddFan, which writes them. SetTexture and SetClip only
 * set state for what is added later. Indices count from their batch's first vertex, a rule that
 * AddFan and Append share.
 */
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

/// A triangle being cut: each of the four sides of a rectangle can add one corner. The rest of the
/// room is for slivers that rounding makes cross a side more than twice.
struct Polygon {
    std::array<DrawVertex, 16> corners;
    std::size_t count = 0;

    void Add(const DrawVertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    DrawVertex vertex = from;
    vertex.position = Lerp(from.position, to.position, t);
    vertex.uv = Lerp(from.uv, to.uv, t);
    vertex.color = ToColor32(Lerp(ToColor(from.color), ToColor(to.color), t));
    return vertex;
}

/// Keeps the side on which `sign * (position[axis] - limit)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float sign) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const DrawVertex& from = polygon.corners[i];
        const DrawVertex& to = polygon.corners[(i + 1) % polygon.count];
        const float a = sign * (from.position[axis] - limit);
        const float b = sign * (to.position[axis] - limit);
        // A corner exactly on the limit is kept here and makes a * b zero below, so it is not
        // added twice.
        if (a >= 0) kept.Add(from);
        // With a = 3 and b = -1 the side crosses the limit at t = 3 / 4.
        if (a * b < 0) kept.Add(Between(from, to, a / (a - b)));
    }
    return kept;
}

bool IsInside(std::span<const DrawVertex> corners, Rect rect) {
    return std::ranges::all_of(corners, [&](const DrawVertex& corner) {
        const Vector2 point = corner.position;
        // Clamping leaves a point unchanged just when it lies within the rectangle, sides
        // included.
        return glm::clamp(point, rect.Min(), rect.Max()) == point;
    });
}

} // namespace

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    SetTexture(nullptr);
    _clip.reset();
}

void DrawList::Reserve(std::size_t quads) {
    _vertices.reserve(4 * quads);
    _indices.reserve(6 * quads);
    // One batch is enough while all the quads share a texture and a mode.
    _batches.reserve(1);
}

void DrawList::SetTexture(const std::shared_ptr<const Texture>& texture, DrawMode mode) {
    _texture = texture;
    _mode = mode;
}

void DrawList::AddRect(Rect rect, Rect uv, Color32 color) {
    auto corner = [&](Vector2 at) {
        return DrawVertex{Vector3(rect.Min() + at * rect.Size(), 0), uv.Min() + at * uv.Size(),
                          color};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void DrawList::Append(const DrawList& other, const Matrix4& transform, Color tint) {
    // White would change nothing, so the trip through floats and back is spared.
    const bool isTinted = tint != Colors::White;
    for (const DrawBatch& batch : other._batches) {
        SetTexture(batch.texture, batch.mode);
        const auto indices = other.Indices().subspan(batch.firstIndex, batch.indexCount);
        auto corner = [&](std::size_t index) {
            DrawVertex vertex = other._vertices[batch.firstVertex + indices[index]];
            vertex.position = transform * Vector4(vertex.position, 1);
            if (isTinted) {
                vertex.color = ToColor32(ToColor(vertex.color) * tint);
            }
            return vertex;
        };
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // Two triangles of one fan stay a quad, and so go on sharing their corners.
            if (i + 3 < indices.size() && indices[i + 3] == indices[i]) {
                // Equal first indices mean the same fan, because AddFan gives each fan its own
                // vertices. A quad reads 0, 1, 2, 0, 2, 3, so its fourth corner is at i + 5.
                AddQuad({corner(i), corner(i + 1), corner(i + 2), corner(i + 5)});
                // Together with the loop's own step this passes both triangles.
                i += 3;
            } else {
                AddTriangle({corner(i), corner(i + 1), corner(i + 2)});
            }
        }
    }
}

void DrawList::AddPolygon(std::span<const DrawVertex> corners) {
    if (_clip && (_clip->width <= 0 || _clip->height <= 0)) return;
    // Only a polygon that sticks out is taken apart; the others keep their shared corners.
    if (!_clip || IsInside(corners, *_clip)) return AddFan(corners);

    for (std::size_t i = 2; i < corners.size(); ++i) {
        Polygon polygon{{corners[0], corners[i - 1], corners[i]}, 3};
        for (int axis : {0, 1}) {
            polygon = Cut(Cut(polygon, axis, _clip->Min()[axis], 1), axis, _clip->Max()[axis], -1);
        }
        // Fewer than three corners enclose nothing. What is left of a triangle is convex, so a fan
        // fills it.
        if (polygon.count >= 3) AddFan({polygon.corners.data(), polygon.count});
    }
}

void DrawList::AddFan(std::span<const DrawVertex> corners) {
    // Only the last batch is compared, because joining an earlier one would change the drawing
    // order.
    if (IsEmpty() || _batches.back().texture != _texture || _batches.back().mode != _mode) {
        _batches.push_back({.texture = _texture,
                            .mode = _mode,
                            .firstVertex = std::uint32_t(_vertices.size()),
                            .firstIndex = std::uint32_t(_indices.size()),
                            .min = corners[0].position,
                            .max = corners[0].position});
    }
    DrawBatch& batch = _batches.back();
    // Relative to the batch: a quad that follows 4 vertices adds the indices 4, 5, 6, 4, 6, 7.
    const std::uint32_t first = batch.vertexCount;
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
        batch.indexCount += 3;
    }
    for (const DrawVertex& corner : corners) {
        _vertices.push_back(corner);
        batch.min = glm::min(batch.min, corner.position);
        batch.max = glm::max(batch.max, corner.position);
    }
    batch.vertexCount += corners.size();
}

} // namespace Engine
