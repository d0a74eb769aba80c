#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/color32.h"

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Color32 color;
    std::uint8_t gloss = 0; ///< The strength of highlight and rim.
    std::uint8_t glow = 0;  ///< How far the colour ignores the light.
};

/// Triangles that are seen from the side to which `cross(b - a, c - a)` points.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    bool IsEmpty() const { return indices.empty(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    /// The box round the vertices; of no size for an empty mesh.
    Bounds GetBounds() const;

    std::uint32_t AddVertex(const MeshVertex& vertex);
    /// Adds a triangle that faces the way its corners' normals do, unless it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the last `rows` rows of `columns` vertices into a skin, each row a closed loop.
    void StitchLoops(int rows, int columns);
    void Append(const Mesh& other);
    /// Moves the vertices; the outside stays outside under a mirroring matrix too.
    void Apply(const Matrix4& matrix);
    /// Joins vertices that are exactly alike and drops those that no triangle uses.
    void Compact();

    /// The point of the surface nearest to `point`, with the normal there. Not for an empty mesh.
    MeshVertex NearestPoint(Vector3 point) const;
};

/// The vertex a fraction `t` of the way along an edge.
MeshVertex Between(const MeshVertex& from, const MeshVertex& to, float t);

} // namespace Engine
