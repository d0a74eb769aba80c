/*
 * Builds, joins, moves and searches indexed triangle meshes. Indices come in threes whose order
 * tells the outside, and AddTriangle and Apply both turn triangles round where that order would be
 * wrong. Building appends to the vertex list, and Compact later renumbers it, so vertex indices
 * held elsewhere do not survive that call. NearestPoint tries faces and edges through the helpers
 * above it, which blend corners with Between.
 */
#include "engine/render/model/mesh.h"

#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <unordered_map>

namespace Engine {
namespace {

using VertexKey = std::array<std::uint32_t, 8>;

VertexKey KeyOf(const MeshVertex& v) {
    auto bits = [](auto value) { return std::bit_cast<std::uint32_t>(value); };
    // Comparing bits means that 0 and -0 count as different. Gloss and glow share a word: gloss 2
    // and glow 5 give 517.
    return {bits(v.position.x), bits(v.position.y),
            bits(v.position.z), bits(v.normal.x),
            bits(v.normal.y),   bits(v.normal.z),
            bits(v.color),      std::uint32_t(v.gloss << 8 | v.glow)};
}

struct VertexHash {
    std::size_t operator()(const VertexKey& key) const {
        std::size_t hash = 0;
        for (std::uint32_t word : key) hash = hash * 1000003 + word;
        return hash;
    }
};

MeshVertex NearestOnEdge(const MeshVertex& a, const MeshVertex& b, Vector3 point) {
    const Vector3 edge = b.position - a.position;
    // On an edge of length 4, a point whose foot lies 1 from `a` gives 4 / 16 = 0.25.
    return Between(a, b, glm::dot(point - a.position, edge) / glm::dot(edge, edge));
}

/// The foot of the perpendicular from `point`, when it falls within the triangle.
std::optional<MeshVertex> NearestOnFace(const MeshVertex& a, const MeshVertex& b,
                                        const MeshVertex& c, Vector3 point) {
    const Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
    auto weight = [&](const MeshVertex& from, const MeshVertex& to) {
        // Grows with the area of the triangle that the edge forms with the point, and turns
        // negative when the foot lies beyond that edge.
        return glm::dot(glm::cross(from.position - point, to.position - point), normal);
    };
    const float wa = weight(b, c), wb = weight(c, a), wc = weight(a, b);
    // Feet on the border are left to the edge tests. A triangle without area has zero weights and
    // ends here too.
    if (std::min({wa, wb, wc}) <= 0) return std::nullopt;
    // Weights 1, 1, 2 go halfway from a to b, then halfway on to c.
    return Between(Between(a, b, wb / (wa + wb)), c, wc / (wa + wb + wc));
}

} // namespace

// Equal colours are kept without a round trip through Color. Gloss and glow are taken from `from`,
// not blended.
MeshVertex Between(const MeshVertex& from, const MeshVertex& to, float t) {
    MeshVertex vertex = from;
    vertex.position = Lerp(from.position, to.position, t);
    vertex.normal = Normalized(Lerp(from.normal, to.normal, t));
    if (from.color != to.color) {
        vertex.color = ToColor32(Lerp(ToColor(from.color), ToColor(to.color), t));
    }
    return vertex;
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) return {};
    Vector3 min = vertices[0].position, max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return {(min + max) / 2.0f, (max - min) / 2.0f};
}

std::uint32_t Mesh::AddVertex(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    return vertices.size() - 1;
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 ab = vertices[b].position - vertices[a].position;
    const Vector3 ac = vertices[c].position - vertices[a].position;
    const Vector3 face = glm::cross(ab, ac);
    // Measured against the squared sides, so the size of the model does not matter. A sliver 1
    // long and 0.00001 high has 0.00001 against about 0.00002 and is dropped.
    if (glm::length(face) <= 1e-5f * (glm::dot(ab, ab) + glm::dot(ac, ac))) return;

    const Vector3 outside = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(face, outside) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::StitchLoops(int rows, int columns) {
    // The rows must be the newest vertices, with nothing added after them.
    const std::uint32_t first = vertices.size() - rows * columns;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t here = first + row * columns + column;
            // Wraps round to close the loop: with 4 columns, column 3 joins column 0. A row shrunk
            // to one point is fine, as AddTriangle drops the flat triangles.
            const std::uint32_t next = first + row * columns + (column + 1) % columns;
            AddTriangle(here, next, next + columns);
            AddTriangle(here, next + columns, here + columns);
        }
    }
}

void Mesh::Append(const Mesh& other) {
    // Must run before the vertices are added, while the size is still the offset: with 10 vertices
    // here, index 3 becomes 13.
    for (std::uint32_t index : other.indices) indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Mesh::Apply(const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. The
    // matrix must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (MeshVertex& vertex : vertices) {
        vertex.position = linear * vertex.position + Vector3(matrix[3]);
        vertex.normal = Normalized(forNormals * vertex.normal);
    }
    if (glm::determinant(linear) > 0) return;
    // Mirroring reverses the winding; swapping two corners restores it.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Mesh::Compact() {
    constexpr std::uint32_t unseen = -1;
    std::vector<std::uint32_t> moved(vertices.size(), unseen);
    std::vector<MeshVertex> kept;
    std::unordered_map<VertexKey, std::uint32_t, VertexHash> places(vertices.size());
    for (std::uint32_t& index : indices) {
        if (moved[index] == unseen) {
            // The size before the push is the new vertex's index. Vertices are met through the
            // indices alone, so unused ones are left behind and the rest are ordered by first use.
            const auto [place, isNew] = places.try_emplace(KeyOf(vertices[index]), kept.size());
            if (isNew) kept.push_back(vertices[index]);
            moved[index] = place->second;
        }
        index = moved[index];
    }
    vertices = std::move(kept);
}

MeshVertex Mesh::NearestPoint(Vector3 point) const {
    MeshVertex nearest = vertices.at(0);
    float least = std::numeric_limits<float>::infinity();
    auto consider = [&](const MeshVertex& candidate) {
        const float distance = glm::distance(candidate.position, point);
        if (distance >= least) return;
        least = distance;
        nearest = candidate;
    };
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
        const Vector3 inBox =
            glm::clamp(point, glm::min(a.position, glm::min(b.position, c.position)),
                       glm::max(a.position, glm::max(b.position, c.position)));
        // No point of the triangle is nearer than its bounding box, so a box that is no better
        // than the best find rules it out cheaply.
        if (glm::distance(inBox, point) >= least) continue;
        if (const auto onFace = NearestOnFace(a, b, c, point)) consider(*onFace);
        consider(NearestOnEdge(a, b, point));
        consider(NearestOnEdge(b, c, point));
        consider(NearestOnEdge(c, a, point));
    }
    return nearest;
}

} // namespace Engine
