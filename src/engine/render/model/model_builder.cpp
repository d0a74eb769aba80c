/*
 * Turns a tree of parts into finished meshes, bounds or a light sketch. MakePart and AddCopies
 * call each other down the tree: the first builds a part with its children, moves it into its
 * group's space and paints it, the second sets its copies among the siblings made so far.
 * BuildMeshes then drops tiny pieces and buried triangles and merges the rest by how they are
 * drawn. Measuring and sketching take the same way without paint. Pieces stay apart until the end,
 * because surfaces, covers and finishes are chosen piece by piece.
 */
#include "engine/render/model/model_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/buried_triangles.h"
#include "engine/render/model/markings.h"
#include "engine/render/model/mesh_simplifier.h"
#include "engine/render/model/shapes.h"

namespace Engine {
namespace {

/// For measuring a model and for spreading spots over it.
constexpr float sketchTolerance = 0.01f;
/// Finer models than this are seen from so near that they are few, and not worth the search.
constexpr float leastToleranceForBurying = 0.004f;

/// One copy of one shape.
struct Piece {
    Mesh mesh;
    // Points into the model's tree, which must stay in place while pieces exist.
    const ModelPart* part;

    bool IsShadow() const { return part->shape == ModelShape::Shadow; }
    // Asking the part is enough after painting too, since paint keeps the alpha beneath it.
    bool IsSolid() const { return !IsShadow() && part->color.a >= 1; }
};

using Pieces = std::vector<Piece>;

Outline OutlineOf(const ModelPart& part, bool closed, float tolerance) {
    if (part.smooth) return SmoothOutline(part.outline, closed, tolerance);
    return RoundedOutline(part.outline, part.rounding, closed, tolerance);
}

Mesh MakeShape(const ModelPart& part, float tolerance) {
    const float radius = part.radius, endRadius = part.endRadius.value_or(radius);
    // The height includes the round ends: height 3 and radius 1 put the end centres 0.5 up and
    // down. A height below twice the radius leaves a ball.
    const Vector3 toCap = WorldUp * std::max(part.height / 2 - radius, 0.0f);
    switch (part.shape) {
        case ModelShape::Sphere: return Shapes::Ellipsoid(part.size, tolerance);
        case ModelShape::Egg: return Shapes::Egg(part.size, part.taper, tolerance);
        case ModelShape::Box: return Shapes::Box(part.size, part.rounding, tolerance);
        case ModelShape::Capsule: return Shapes::Limb(-toCap, toCap, radius, radius, tolerance);
        case ModelShape::Limb:
            return Shapes::Limb(part.from, part.to, radius, endRadius, tolerance);
        case ModelShape::Cylinder:
            return Shapes::Cylinder(radius, endRadius, part.height, part.rounding, tolerance);
        case ModelShape::Cone:
            return Shapes::Cylinder(radius, 0, part.height, part.rounding, tolerance);
        case ModelShape::Torus:
            return Shapes::Torus(radius, part.tubeRadius, part.degrees, tolerance);
        case ModelShape::Lathe: return Shapes::Lathe(OutlineOf(part, false, tolerance), tolerance);
        case ModelShape::Tube:
            return Shapes::Tube(SampleCurve(part.path, false, tolerance), tolerance);
        case ModelShape::Extrusion:
            return Shapes::Extrusion(OutlineOf(part, true, tolerance), part.depth, part.rounding,
                                     tolerance);
        case ModelShape::Disc: return Shapes::Disc(radius, part.innerRadius, tolerance);
        case ModelShape::Shadow: return Shapes::Blob({part.size.x, part.size.z}, tolerance);
        case ModelShape::Group: break;
    }
    return {};
}

Piece MakePiece(const ModelPart& part, float tolerance) {
    Piece piece{MakeShape(part, tolerance), &part};
    piece.mesh.Compact();
    for (MeshVertex& vertex : piece.mesh.vertices) {
        vertex.color = ToColor32(part.color * ToColor(vertex.color));
        // The product is cut down to a whole number, so 0.5 becomes 127. A shadow gets no gloss
        // and full glow, so that light does not change its colour.
        vertex.gloss = piece.IsShadow() ? 0 : Clamp01(part.gloss) * 255;
        vertex.glow = piece.IsShadow() ? 255 : Clamp01(part.glow) * 255;
    }
    return piece;
}

/// A frame at the point of `pieces` nearest to `point`, with z pointing out of the surface.
Matrix4 FrameOnSurface(std::span<const Piece> pieces, Vector3 point) {
    std::optional<MeshVertex> nearest;
    for (const Piece& piece : pieces) {
        if (piece.IsShadow()) continue;
        const MeshVertex found = piece.mesh.NearestPoint(point);
        if (!nearest ||
            glm::distance(found.position, point) < glm::distance(nearest->position, point)) {
            nearest = found;
        }
    }
    // With no surface to sit on, the point itself is used, facing forward.
    const MeshVertex at = nearest.value_or(MeshVertex{point, WorldForward});
    return glm::translate(Matrix4(1), at.position) * glm::mat4_cast(LookRotation(at.normal));
}

// Takes the piece by value, so a piece of `to` itself can be passed in even though adding may move
// the list.
void AddMoved(Pieces& to, Piece piece, const Matrix4& matrix) {
    piece.mesh.Apply(matrix);
    to.push_back(std::move(piece));
}

Mesh Merge(const Pieces& pieces, const std::function<bool(const Piece&)>& wanted) {
    Mesh merged;
    for (const Piece& piece : pieces) {
        if (wanted(piece)) merged.Append(piece.mesh);
    }
    return merged;
}

// Bare is more than a saving: Paint calls MakePart again for the surface, and with Painted that
// would never end.
enum class Finish { Bare, Painted };

void AddCopies(Pieces& siblings, const ModelPart& part, float tolerance, Finish finish);
void Paint(Pieces& pieces, const ModelPart& part, float tolerance);

/// One copy of a part, in the space of its group.
Pieces MakePart(const ModelPart& part, float tolerance, Finish finish) {
    const Vector3 stretch = glm::abs(part.scale);
    // Scaling magnifies errors as well, so the inside is built finer: a scale of 2 turns 0.01 into
    // 0.005. The absolute value allows for mirroring scales.
    const float innerTolerance = tolerance / std::max({stretch.x, stretch.y, stretch.z});
    Pieces pieces;
    if (part.shape != ModelShape::Group) pieces.push_back(MakePiece(part, innerTolerance));
    // The part's own shape is already in the list, so children can be set on it, and on children
    // listed before them.
    for (const ModelPart& child : part.parts) AddCopies(pieces, child, innerTolerance, finish);
    std::erase_if(pieces, [](const Piece& piece) { return piece.mesh.IsEmpty(); });

    // Points are scaled first, then turned, then shifted.
    const Matrix4 toGroup = glm::scale(
        glm::translate(Matrix4(1), part.position) * glm::mat4_cast(part.rotation), part.scale);
    for (Piece& piece : pieces) piece.mesh.Apply(toGroup);
    // Comes after the move, so paint is laid out in the group's space. It also goes over the
    // children, on top of paint of their own.
    if (finish == Finish::Painted) Paint(pieces, part, tolerance);
    return pieces;
}

void AddCopies(Pieces& siblings, const ModelPart& part, float tolerance, Finish finish) {
    // Built and painted once, so the copies look alike.
    const Pieces original = MakePart(part, tolerance, finish);
    const std::size_t first = siblings.size();
    for (Matrix4 placement : part.copies.placements) {
        if (part.on) {
            // The placement moves just the point; position and turn then come from the surface.
            // Stopping at `first` keeps copies from sitting on one another, and data() is read
            // anew because the list grows.
            placement = FrameOnSurface({siblings.data(), first}, placement * Vector4(*part.on, 1));
        }
        for (const Piece& piece : original) AddMoved(siblings, piece, placement);
    }
    if (!part.copies.mirror) return;
    // The end is fixed beforehand, or mirrored pieces would be mirrored again. With 5 siblings
    // before and 3 pieces added, it mirrors 5 to 7 and ends with 11.
    for (std::size_t i = first, end = siblings.size(); i < end; ++i) {
        AddMoved(siblings, siblings[i], glm::scale(Matrix4(1), {-1, 1, 1}));
    }
}

void Paint(Pieces& pieces, const ModelPart& part, float tolerance) {
    auto surface = [&] {
        // Uses a fixed tolerance instead of the caller's, so that spots and patches land in the
        // same places at every level of detail.
        return Merge(MakePart(part, sketchTolerance, Finish::Bare), std::not_fn(&Piece::IsShadow));
    };
    std::vector<Marking> markings;
    for (const ModelPaint& paint : part.paint) markings.emplace_back(paint, surface);

    for (Piece& piece : pieces) {
        if (piece.IsShadow()) continue;
        // Painting adds its vertices at the end, so this count tells Simplify which ones it may
        // take out. Those of the shape itself stay.
        const std::size_t unpainted = piece.mesh.vertices.size();
        // Goes in list order, so later paint covers earlier paint.
        for (const Marking& marking : markings) marking.Apply(piece.mesh, tolerance * 0.7f);
        Simplify(piece.mesh, unpainted, tolerance * 0.6f);
    }
}

// Other shapes can have hollows or holes, and a triangle seen inside one must not count as buried.
bool IsConvex(ModelShape shape) {
    using enum ModelShape;
    return shape == Sphere || shape == Egg || shape == Box || shape == Capsule || shape == Limb ||
           shape == Cylinder || shape == Cone;
}

void RemoveBuried(Pieces& pieces) {
    std::vector<ConvexSolid> covers;
    for (const Piece& piece : pieces) {
        // See-through pieces hide nothing. The covers are gathered before any triangle goes, so
        // that they come from whole meshes.
        if (piece.IsSolid() && IsConvex(piece.part->shape)) covers.emplace_back(piece.mesh);
    }
    for (Piece& piece : pieces) RemoveBuriedTriangles(piece.mesh, covers);
}

// Gives null when there is nothing to draw, so callers must check for it.
std::shared_ptr<const Mesh> Finished(Mesh mesh) {
    if (mesh.IsEmpty()) return nullptr;
    mesh.Compact();
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace

ModelMeshes BuildMeshes(const ModelPart& model, float tolerance) {
    Pieces pieces;
    AddCopies(pieces, model, tolerance, Finish::Painted);
    std::erase_if(pieces, [&](const Piece& piece) {
        // Compares half the box's diagonal: at tolerance 0.02 a cube of side 0.03 has about 0.026,
        // under 0.03, and goes. Doing this before the burying also keeps such specks from serving
        // as covers.
        return glm::length(piece.mesh.GetBounds().extents) < tolerance * 1.5f;
    });
    if (tolerance >= leastToleranceForBurying) RemoveBuried(pieces);

    auto isSheer = [](const Piece& piece) { return !piece.IsSolid() && !piece.IsShadow(); };
    auto isGlossy = [](const Piece& piece) { return !piece.IsShadow() && piece.part->gloss > 0; };
    // The three tests exclude one another, so a piece lands in exactly one mesh.
    return {Finished(Merge(pieces, &Piece::IsSolid)), Finished(Merge(pieces, &Piece::IsShadow)),
            Finished(Merge(pieces, isSheer)), std::ranges::any_of(pieces, isGlossy)};
}

Bounds MeasureModel(const ModelPart& model) {
    Pieces pieces;
    // The fixed tolerance makes the bounds independent of the level of detail. Shadows count
    // towards them.
    AddCopies(pieces, model, sketchTolerance, Finish::Bare);
    return Merge(pieces, [](const Piece&) { return true; }).GetBounds();
}

ModelSketch SketchModel(const ModelPart& model, float tolerance) {
    Pieces pieces;
    AddCopies(pieces, model, tolerance, Finish::Bare);
    ModelSketch sketch;
    for (const Piece& piece : pieces) {
        if (piece.IsShadow() || piece.mesh.IsEmpty() ||
            glm::length(piece.mesh.GetBounds().extents) < tolerance * 1.5f)
            continue;
        // Corners are written out three to a triangle, without indices. Two pieces of 12 triangles
        // get the ranges 0 with 36 and 36 with 36.
        const auto first = static_cast<std::uint32_t>(sketch.corners.size());
        for (const std::uint32_t index : piece.mesh.indices)
            sketch.corners.push_back(piece.mesh.vertices[index].position);
        sketch.pieces.push_back(
            {piece.mesh.GetBounds(), first, static_cast<std::uint32_t>(piece.mesh.indices.size())});
    }
    sketch.corners.shrink_to_fit();
    sketch.pieces.shrink_to_fit();
    return sketch;
}

} // namespace Engine
