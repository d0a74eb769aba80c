#include "engine/render/model/mesh_paint.h"

#include <array>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/render/scatter.h"

namespace Engine {
namespace {

void Cover(MeshVertex& vertex, Color paint, float amount) {
    const Color under = ToColor(vertex.color);
    vertex.color = ToColor32(Lerp(under, paint.WithAlpha(under.a), paint.a * amount));
}

/// Splits the triangles of a mesh along a field. Whether and where an edge is split depends on that
/// edge alone, so the triangles on its two sides agree and no crack opens.
class Cutter {
public:
    Cutter(Mesh& mesh, const ScalarField& field) : _mesh(mesh), _field(field) {
        for (const MeshVertex& vertex : mesh.vertices) _values.push_back(field(vertex.position));
    }

    /// Halves the edges near a level until the field runs straight enough along them.
    void Refine(std::span<const float> levels, float tolerance) {
        auto halve = [&](std::uint32_t a, std::uint32_t b) {
            const Vector3 from = _mesh.vertices[a].position, to = _mesh.vertices[b].position;
            const float length = glm::distance(from, to);
            if (length < tolerance * 4) return none;
            const auto [low, high] = std::minmax(_values[a], _values[b]);
            const auto level = std::ranges::lower_bound(levels, low - length * 0.6f);
            if (level == levels.end() || *level > high + length * 0.6f) return none;

            // Off-centre samples, since a repeating field can look straight at the middle.
            auto strays = [&](float t) {
                const float value = _field(Lerp(from, to, t));
                return std::abs(value - Lerp(_values[a], _values[b], t)) > tolerance;
            };
            if (!strays(0.38f) && !strays(0.71f)) return none;
            return Insert(a, b, 0.5f, _field(Lerp(from, to, 0.5f)));
        };
        constexpr int maxPasses = 8;
        for (int pass = 0; pass < maxPasses && SplitEdges(halve);) ++pass;
    }

    void CutAt(float level) {
        SplitEdges([&](std::uint32_t a, std::uint32_t b) {
            const float from = _values[a] - level, to = _values[b] - level;
            return from * to < 0 ? Insert(a, b, from / (from - to), level) : none;
        });
    }

    float ValueOfTriangle(std::size_t firstIndex) const {
        const std::uint32_t* corners = &_mesh.indices[firstIndex];
        return (_values[corners[0]] + _values[corners[1]] + _values[corners[2]]) / 3;
    }

private:
    static constexpr std::uint32_t none = -1;

    std::uint32_t Insert(std::uint32_t a, std::uint32_t b, float t, float value) {
        const auto [place, isNew] = _splits.try_emplace(std::uint64_t(a) << 32 | b);
        if (isNew) {
            place->second = _mesh.AddVertex(Between(_mesh.vertices[a], _mesh.vertices[b], t));
            _values.push_back(value);
        }
        return place->second;
    }

    /// Seams hold copies of an edge, which must all be asked about in the same direction.
    bool ComesFirst(std::uint32_t a, std::uint32_t b) const {
        const Vector3 &p = _mesh.vertices[a].position, &q = _mesh.vertices[b].position;
        return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
    }

    /// Asks `split` for a new vertex on each edge. False when it gave none.
    template <class Split>
    bool SplitEdges(Split split) {
        _splits.clear();
        const std::vector<std::uint32_t> old = std::exchange(_mesh.indices, {});
        for (std::size_t i = 0; i < old.size(); i += 3) {
            std::array<std::uint32_t, 3> corners{old[i], old[i + 1], old[i + 2]}, middles;
            for (int edge = 0; edge < 3; ++edge) {
                const std::uint32_t a = corners[edge], b = corners[(edge + 1) % 3];
                middles[edge] = ComesFirst(a, b) ? split(a, b) : split(b, a);
            }
            AddPieces(corners, middles);
        }
        return !_splits.empty();
    }

    /// `middles[i]` lies on the edge that starts at `corners[i]`.
    void AddPieces(std::array<std::uint32_t, 3> corners, std::array<std::uint32_t, 3> middles) {
        const int count = 3 - std::ranges::count(middles, none);
        // Turned so that the split edges come first.
        while (count % 3 != 0 && (middles[0] == none || middles[2] != none)) {
            std::ranges::rotate(corners, corners.begin() + 1);
            std::ranges::rotate(middles, middles.begin() + 1);
        }
        const auto [a, b, c] = corners;
        const auto [ab, bc, ca] = middles;
        std::vector<std::uint32_t>& out = _mesh.indices;
        switch (count) {
            case 0: out.insert(out.end(), {a, b, c}); break;
            case 1: out.insert(out.end(), {a, ab, c, ab, b, c}); break;
            case 2: out.insert(out.end(), {ab, b, bc, a, ab, bc, a, bc, c}); break;
            default: out.insert(out.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
        }
    }

    Mesh& _mesh;
    const ScalarField& _field;
    std::vector<float> _values;
    std::unordered_map<std::uint64_t, std::uint32_t> _splits;
};

/// Points scattered over a surface, as many on each part of it as its area deserves.
std::vector<Vector3> SamplePoints(const Mesh& mesh, int count, Scatter& scatter) {
    auto corner = [&](std::size_t triangle, int i) {
        return mesh.vertices[mesh.indices[triangle * 3 + i]].position;
    };
    std::vector<float> areaUpTo;
    float area = 0;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        area += glm::length(glm::cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0)));
        areaUpTo.push_back(area);
    }
    std::vector<Vector3> points;
    for (int i = 0; i < count && area > 0; ++i) {
        const auto t = std::ranges::lower_bound(areaUpTo, scatter.Next() * area) - areaUpTo.begin();
        const Vector3 onEdge = Lerp(corner(t, 1), corner(t, 2), scatter.Next());
        points.push_back(Lerp(corner(t, 0), onEdge, std::sqrt(scatter.Next())));
    }
    return points;
}

} // namespace

void PaintBetweenLevels(Mesh& mesh, const ScalarField& field, std::span<const float> levels,
                        Color color, float tolerance) {
    Cutter cutter(mesh, field);
    cutter.Refine(levels, tolerance);
    for (float level : levels) cutter.CutAt(level);

    // Painted triangles get vertices of their own. A copy has the index 0 only while it is unmade.
    std::vector<std::uint32_t> copies(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto level = std::ranges::lower_bound(levels, cutter.ValueOfTriangle(i));
        if ((level - levels.begin()) % 2 == 0) continue;
        for (std::uint32_t& index : std::span(mesh.indices).subspan(i, 3)) {
            if (copies[index] == 0) {
                copies[index] = mesh.AddVertex(mesh.vertices[index]);
                Cover(mesh.vertices.back(), color, 1);
            }
            index = copies[index];
        }
    }
}

void PaintSoftly(Mesh& mesh, const ScalarField& field, Color color) {
    // Without these cuts a long face would smear the change over all its length.
    Cutter cutter(mesh, field);
    for (float level : {0.0f, 1.0f}) cutter.CutAt(level);
    for (MeshVertex& vertex : mesh.vertices) Cover(vertex, color, Clamp01(field(vertex.position)));
}

std::vector<Vector3> SpreadPoints(const Mesh& mesh, int count, int seed,
                                  const std::function<bool(Vector3)>& accepts) {
    Scatter scatter(seed);
    std::vector<Vector3> candidates = SamplePoints(mesh, 200 + count * 20, scatter);
    std::erase_if(candidates, std::not_fn(accepts));

    // Each point is the candidate that is farthest from those already taken.
    std::vector<Vector3> points;
    std::vector<float> room(candidates.size(), std::numeric_limits<float>::infinity());
    while (std::ssize(points) < std::min<std::ptrdiff_t>(count, candidates.size())) {
        points.push_back(candidates[std::ranges::max_element(room) - room.begin()]);
        for (std::size_t i = 0; i < room.size(); ++i) {
            room[i] = std::min(room[i], glm::distance(candidates[i], points.back()));
        }
    }
    return points;
}

} // namespace Engine
