/*
 * Thins a mesh by sliding removable vertices onto neighbours while surface and colours stay within
 * a tolerance. Vertices at one position are first grouped into a place, so that both sides of a
 * seam move together. Run then goes over the places several times; for each loose one TryToRemove
 * collects the triangles round it, looks for a seam and takes the first neighbour that costs
 * little enough. The lists _fan and _seam describe just the place being tried and are refilled for
 * the next. Dropped triangles are flagged at first and packed away at the end, while unused
 * vertices stay in the mesh.
 */
#include "engine/render/model/mesh_simplifier.h"

#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

namespace Engine {
namespace {

constexpr float impossible = std::numeric_limits<float>::infinity();
// A distance between colours whose channels run from 0 to 1, so about 7.6 steps of 255 in a single
// channel.
constexpr float colorTolerance = 0.03f;

float DistanceToSegment(Vector3 point, Vector3 a, Vector3 b) {
    return glm::distance(point, Lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a)));
}

Vector3 Rgb(const MeshVertex& vertex) {
    return Vector3(vertex.color.r, vertex.color.g, vertex.color.b) / 255.0f;
}

/// Slides one place of the surface after another onto a neighbour. A place holds several vertices
/// where colours or normals meet; it can then only slide along that seam.
class Simplifier {
public:
    Simplifier(Mesh& mesh, std::size_t firstLoose, float tolerance)
        : _mesh(mesh), _tolerance(tolerance), _placeOf(mesh.vertices.size()) {
        std::vector<std::uint32_t> order(mesh.vertices.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](std::uint32_t i) {
            // By bits, which have an order whatever the numbers are. Adding 0 turns -0 into 0.
            const glm::uvec3 at = glm::floatBitsToUint(mesh.vertices[i].position + 0.0f);
            return std::tuple(at.x, at.y, at.z, i);
        });
        for (std::uint32_t i : order) {
            const Vector3 at = mesh.vertices[i].position;
            // Equal positions are neighbours after sorting, lowest index first. That first vertex
            // decides, so a place that holds even one vertex from before `firstLoose` stays put.
            if (_places.empty() || _places.back().position != at)
                _places.push_back({at, i >= firstLoose});
            _placeOf[i] = _places.size() - 1;
        }
        for (std::uint32_t corner = 0; corner < mesh.indices.size(); ++corner) {
            _places[_placeOf[mesh.indices[corner]]].corners.push_back(corner);
        }
        _isGone.resize(mesh.TriangleCount());
    }

    // The full tolerance gets two passes, since a slide changes the triangles round its neighbours
    // and may let one go that was refused before.
    void Run() {
        // The cheapest moves go first, so that they do not use up the tolerance of the others.
        for (float share : {0.1f, 0.5f, 1.0f, 1.0f}) {
            for (Place& place : _places) {
                if (place.isLoose) TryToRemove(place, _tolerance * share);
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _mesh.indices.size(); ++i) {
            // `kept` does not overtake `i`, so the list can be packed in place.
            if (!_isGone[i / 3]) _mesh.indices[kept++] = _mesh.indices[i];
        }
        _mesh.indices.resize(kept);
    }

private:
    struct Place {
        Vector3 position;
        bool isLoose;
        float error = 0;                    ///< Of the places that have slid onto it.
        std::vector<std::uint32_t> corners; ///< Positions in the index list.
    };
    /// A triangle round the place being removed, as vertices: its own corner, then the others.
    struct Blade {
        std::uint32_t corner, own, next, last;
    };

    void TryToRemove(Place& place, float tolerance) {
        // Slides of neighbours flag triangles without taking them off this list.
        std::erase_if(place.corners, [&](std::uint32_t corner) { return _isGone[corner / 3]; });
        _fan.clear();
        for (std::uint32_t corner : place.corners) {
            // Steps round the triangle in winding order. For corner 7, in the triangle at 6 to 8,
            // steps 0, 1, 2 read 7, 8, 6.
            auto at = [&](int step) { return _mesh.indices[corner / 3 * 3 + (corner + step) % 3]; };
            _fan.push_back({corner, at(0), at(1), at(2)});
        }
        if (!FindSeam()) return;
        for (const Blade& blade : _fan) {
            const std::uint32_t target = _placeOf[blade.next];
            const float error =
                place.error + ErrorOfSliding(place, target, tolerance - place.error);
            // Takes the first neighbour that will do, not the best. A refused one has an infinite
            // error and fails here.
            if (error <= tolerance) return Slide(place, target, error);
        }
    }

    /// Lists the neighbours along a seam. False on an open rim and where seams meet.
    bool FindSeam() {
        _seam.clear();
        for (const Blade& blade : _fan) {
            const auto across = std::ranges::find_if(_fan, [&](const Blade& other) {
                // The blade on the other side of the edge to `next` has that place as its last.
                // Without one, the edge is an open rim.
                return _placeOf[other.last] == _placeOf[blade.next];
            });
            if (across == _fan.end()) return false;
            // Two blades that use different vertices for the same place have a seam between them.
            if (across->own != blade.own) _seam.push_back(_placeOf[blade.next]);
        }
        // Two seam neighbours mean one seam passing through. Any other number above zero is an end
        // or a crossing, which has to stay.
        return _seam.empty() || _seam.size() == 2;
    }

    /// The vertex at `target` that is on the same side of any seam as `own`.
    std::optional<std::uint32_t> Counterpart(std::uint32_t own, std::uint32_t target) const {
        for (const Blade& blade : _fan) {
            if (blade.own != own) continue;
            if (_placeOf[blade.next] == target) return blade.next;
            if (_placeOf[blade.last] == target) return blade.last;
        }
        return std::nullopt;
    }

    bool Touches(const Blade& blade, std::uint32_t target) const {
        return _placeOf[blade.next] == target || _placeOf[blade.last] == target;
    }

    float ErrorOfSliding(const Place& place, std::uint32_t target, float limit) const {
        float seamError = 0;
        if (!_seam.empty()) {
            // Leaving the seam would drag the border between colours or normals with it.
            if (target != _seam[0] && target != _seam[1]) return impossible;
            seamError = DistanceToSegment(place.position, _places[_seam[0]].position,
                                          _places[_seam[1]].position);
        }
        // The cheap seam test goes first and spares the walk over the fan.
        return seamError > limit ? impossible : std::max(seamError, SurfaceError(place, target));
    }

    /// How far the place would be from the triangle that comes to cover it.
    float SurfaceError(const Place& place, std::uint32_t target) const {
        // Tries the fan as it would look after the slide and measures against the new triangle
        // that best covers the old place.
        float error = impossible, bestCover = -impossible;
        for (const Blade& blade : _fan) {
            // These triangles would shrink to nothing, so they cannot cover the place.
            if (Touches(blade, target)) continue;
            const std::optional<std::uint32_t> moved = Counterpart(blade.own, target);
            if (!moved) return impossible;
            const MeshVertex &own = _mesh.vertices[blade.own], &a = _mesh.vertices[*moved],
                             &b = _mesh.vertices[blade.next], &c = _mesh.vertices[blade.last];
            const Vector3 pa = a.position - place.position, pb = b.position - place.position,
                          pc = c.position - place.position;
            const Vector3 face = glm::cross(pb - pa, pc - pa);
            const float area = glm::length(face);
            // Refuses a face turned about 73 degrees or more from the old normal. One without area
            // fails too, as 0 <= 0, which keeps zero out of the divisions below.
            const bool wouldFold = glm::dot(face, own.normal) <= 0.3f * area;
            if (wouldFold) return impossible;

            // Barycentric weights of the place's foot in the new triangle; they add up to 1.
            // `area` is twice the triangle's area, as is the length of `face`.
            const Vector3 weights =
                face * glm::mat3(glm::cross(pb, pc), glm::cross(pc, pa), glm::cross(pa, pb)) /
                (area * area);
            // Negative when the foot lies outside, so the largest such minimum marks the triangle
            // that covers it best.
            const float cover = std::min({weights.x, weights.y, weights.z});
            if (!(cover > bestCover)) continue;
            bestCover = cover;
            const Vector3 color = glm::mat3(Rgb(a), Rgb(b), Rgb(c)) * weights;
            const bool keepsColor = glm::distance(color, Rgb(own)) < colorTolerance;
            error = keepsColor ? std::abs(glm::dot(face, pa)) / area : impossible;
        }
        return error;
    }

    void Slide(Place& place, std::uint32_t target, float error) {
        for (const Blade& blade : _fan) {
            if (Touches(blade, target)) {
                _isGone[blade.corner / 3] = true;
            } else {
                // SurfaceError has already refused targets without a counterpart, so value() finds
                // one. The fan holds its own copies of the vertex indices, so rewriting the list
                // does not disturb the loop.
                _mesh.indices[blade.corner] = Counterpart(blade.own, target).value();
                _places[target].corners.push_back(blade.corner);
            }
        }
        // Half the error is handed on: after a slide that cost 0.004 the target starts from at
        // least 0.002, which leaves less room for its own removal.
        _places[target].error = std::max(_places[target].error, error / 2);
        // No triangle left uses this place, so later passes must pass it by.
        place.isLoose = false;
    }

    Mesh& _mesh;
    float _tolerance;
    std::vector<Place> _places;
    std::vector<std::uint32_t> _placeOf;
    std::vector<char> _isGone;
    std::vector<Blade> _fan;
    std::vector<std::uint32_t> _seam;
};

} // namespace

// If nothing was added from `firstLoose` on, there is nothing to slide and the grouping is
// skipped.
void Simplify(Mesh& mesh, std::size_t firstLoose, float tolerance) {
    if (firstLoose < mesh.vertices.size()) Simplifier(mesh, firstLoose, tolerance).Run();
}

} // namespace Engine
