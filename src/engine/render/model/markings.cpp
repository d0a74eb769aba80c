/*
 * Turns one paint entry into a field over space and lets the mesh painters cut or tint triangles
 * by it. The constructor does the work that does not hang on the mesh being painted: inverse
 * placements, stripe levels, scattered centres. Apply then feeds points through FieldOfCopies into
 * Field, which picks the formula for the kind. The paint entry is held by reference, so it must
 * outlive the marking.
 */
#include "engine/render/model/markings.h"

#include <limits>
#include <numbers>

#include "engine/render/scatter.h"

namespace Engine {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

/// About how far inside an ellipsoid a point is.
float InsideEllipsoid(Vector3 point, Vector3 size) {
    const Vector3 radii = size / 2.0f;
    const float reach = glm::length(point / radii);
    // At the centre the formula below would be 0 / 0, so the smallest radius stands in.
    if (reach < 1e-4f) return std::min({radii.x, radii.y, radii.z});
    // Divides 1 - reach by how fast reach grows there. For a ball of radius 2 and a point 1 from
    // its centre: 0.5 * 0.5 / 0.25 = 1.
    return (1 - reach) * reach / glm::length(point / (radii * radii));
}

float InsideBox(Vector3 point, Vector3 size, float rounding) {
    const Vector3 out = glm::abs(point) - size / 2.0f + rounding;
    // A side of 2 with rounding 0.2 gives 0.2 + 0.8 = 1 at the centre and 0.2 - 0.2 = 0 in the
    // middle of a face.
    return rounding - glm::length(glm::max(out, 0.0f)) -
           std::min(std::max({out.x, out.y, out.z}), 0.0f);
}

std::vector<float> StripeEdges(const ModelPaint& paint) {
    const float period = glm::distance(paint.from, paint.to) / paint.count;
    std::vector<float> edges;
    for (int i = 0; i < paint.count; ++i) {
        // Length 4, count 2 and width 0.5 give 0.5, 1.5, 2.5, 3.5. A width between 0 and 1 keeps
        // them rising, as the search in PaintBetweenLevels needs.
        for (float side : {-0.5f, 0.5f}) edges.push_back((i + 0.5f + side * paint.width) * period);
    }
    return edges;
}

} // namespace

Marking::Marking(const ModelPaint& paint, const std::function<Mesh()>& surface)
    : _paint(paint), _unturn(glm::mat3_cast(glm::inverse(paint.rotation))) {
    for (const Matrix4& placement : paint.copies.placements) {
        _fromCopies.push_back(glm::inverse(placement));
    }
    if (paint.kind == PaintKind::Stripes) _levels = StripeEdges(paint);
    if (paint.kind == PaintKind::Spots || paint.kind == PaintKind::Patches) {
        _centers = SpreadPoints(surface(), paint.count, paint.seed, [&](Vector3 point) {
            return !paint.size || InsideEllipsoid(point - paint.position, *paint.size) > 0;
        });
    }
}

void Marking::Apply(Mesh& mesh, float tolerance) const {
    const ScalarField field = [this](Vector3 point) { return FieldOfCopies(point); };
    if (_paint.kind == PaintKind::Gradient) {
        PaintSoftly(mesh, field, _paint.color);
    } else {
        PaintBetweenLevels(mesh, field, _levels, _paint.color, tolerance);
    }
}

float Marking::FieldOfCopies(Vector3 point) const {
    float most = -infinity;
    for (const Matrix4& fromCopy : _fromCopies) {
        // Moving the point back into a copy's space spares moving the marking. The largest value
        // wins, so overlapping copies merge.
        most = std::max(most, Field(fromCopy * Vector4(point, 1)));
        if (!_paint.copies.mirror) continue;
        // The flip comes before the placement is undone, so it mirrors across the plane x = 0 of
        // the mesh, not of the copy.
        most = std::max(most, Field(fromCopy * Vector4(-point.x, point.y, point.z, 1)));
    }
    return most;
}

float Marking::Field(Vector3 point) const {
    const Vector3 local = point - _paint.position, way = _paint.to - _paint.from;
    switch (_paint.kind) {
        case PaintKind::Spot: return InsideEllipsoid(_unturn * local, *_paint.size);
        case PaintKind::Box: return InsideBox(_unturn * local, *_paint.size, _paint.rounding);
        case PaintKind::Half: return glm::dot(local, Normalized(_paint.direction));
        case PaintKind::Stripes: return StripesField(point);
        case PaintKind::Spots: return SpotsField(point);
        case PaintKind::Patches: return PatchesField(point);
        case PaintKind::Gradient: break;
    }
    return glm::dot(point - _paint.from, way) / glm::dot(way, way);
}

float Marking::StripesField(Vector3 point) const {
    const Vector3 axis = Normalized(_paint.to - _paint.from), local = point - _paint.from;
    const float along = glm::dot(local, axis);
    if (_paint.wave == 0) return along;

    // Projecting a world axis nearly parallel to the stripes' axis would leave almost nothing to
    // normalize.
    const Vector3 side =
        Normalized(ProjectOnPlane(std::abs(axis.x) < 0.9f ? WorldRight : WorldForward, axis));
    const float angle = std::atan2(glm::dot(local, side), glm::dot(local, glm::cross(axis, side)));
    const float swing = std::cos(angle * _paint.waves);
    return along +
           _paint.wave * (_paint.zigzag ? std::asin(swing) * 2 / std::numbers::pi_v<float> : swing);
}

float Marking::SpotsField(Vector3 point) const {
    // Starting again from the seed gives a centre the same radius at whatever point is asked
    // about, provided one number is drawn per centre.
    Scatter scatter(_paint.seed);
    float most = -1e6f;
    for (const Vector3& center : _centers) {
        most =
            std::max(most, _paint.radius * scatter.Between(0.7f, 1) - glm::distance(point, center));
    }
    return most;
}

float Marking::PatchesField(Vector3 point) const {
    float nearest = 1e6f, second = 1e6f;
    for (const Vector3& center : _centers) {
        const float distance = glm::distance(point, center);
        // Goes before the update of nearest, whose old value may become the second. Distances 5,
        // 3, 4 end as nearest 3, second 4.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    const float inPatch = (second - nearest - _paint.gap) / 2;
    if (!_paint.size) return inPatch;
    return std::min(inPatch, InsideEllipsoid(point - _paint.position, *_paint.size));
}

} // namespace Engine
