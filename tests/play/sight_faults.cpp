/*
 * Casts lines from the main camera's eye at the triangles of the models in the scene, and from
 * where they land names what hides the gardener and what has faded for nothing. FirstHit is the
 * measure under it: Encloses, Hides and the passes of SightFaults build on its fraction along a
 * line. SightFaults takes the scenery first, then the pets, then the faded models, and writes into
 * one string. The points on his figure found for the pets serve the faded models as well, so those
 * two must keep their order.
 */
#include "play/sight_faults.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/camera/see_through.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_geometry.h"
#include "game/garden/pet.h"
#include "game/garden/world_label.h"

namespace Game::Scripts {

using namespace Engine;

namespace {

/// Fine enough that a line which misses the drawn model misses this too.
constexpr float meshTolerance = 0.01f;

// Hands over corners in the model's own space; a caller that measures in the world transforms
// them. The model must be there, which both callers have checked through IsShown.
template <class Visit>
void ForEachTriangle(const MeshRenderer& renderer, const Visit& visit) {
    const ModelMeshes& meshes = renderer.model->MeshesWithin(meshTolerance);
    for (const std::shared_ptr<const Mesh>& mesh : {meshes.solid, meshes.sheer}) {
        if (!mesh) continue;
        // Written as i + 2 < size because sizes are unsigned: size - 2 would wrap round for an
        // empty list. An incomplete last triple is skipped.
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            visit(mesh->vertices[mesh->indices[i]].position,
                  mesh->vertices[mesh->indices[i + 1]].position,
                  mesh->vertices[mesh->indices[i + 2]].position);
        }
    }
}

bool IsShown(const MeshRenderer& renderer) {
    return renderer.IsActiveAndEnabled() && renderer.model && renderer.color.a > 0;
}

} // namespace

std::optional<float> FirstHit(const MeshRenderer& renderer, Vector3 from, Vector3 to) {
    if (!IsShown(renderer) || !renderer.GetBounds().Crosses(from, to)) return std::nullopt;
    // Straight lines stay straight in the model's own space, and keep their fractions.
    const Matrix4 toModel = glm::inverse(renderer.GetTransform().LocalToWorld());
    // `way` keeps its full length, so a hit is a fraction of the whole line and holds in the world
    // too. From 0 to 10 against a model scaled by 2, the line runs from 0 to 5 in its space; a hit
    // at 2 there is 0.4, which is 4 in the world.
    const Vector3 start = toModel * Vector4(from, 1),
                  way = Vector3(toModel * Vector4(to, 1)) - start;
    std::optional<float> first;
    ForEachTriangle(renderer, [&](Vector3 a, Vector3 b, Vector3 c) {
        const std::optional<float> t = LineMeetsTriangle(start, start + way, a, b, c);
        if (t && (!first || *t < *first)) first = t;
    });
    return first;
}

bool Encloses(const MeshRenderer& renderer, Vector3 point) {
    if (!IsShown(renderer) || !renderer.GetBounds().Contains(point)) return false;
    // Inside, every way out crosses its surface.
    const Vector3 ways[] = {WorldUp,     -WorldUp,     WorldRight,
                            -WorldRight, WorldForward, -WorldForward};
    return std::ranges::all_of(ways, [&](Vector3 way) {
        return FirstHit(renderer, point, point + way * 30.0f).has_value();
    });
}

namespace {

/// Its object's name under its parent's, or its model's where it has no name of its own.
std::string NameOf(const Component& component) {
    const Transform* parent = component.GetTransform().Parent();
    std::string name = component.GetGameObject().Name();
    if (const MeshRenderer* renderer = component.GetGameObject().GetComponent<MeshRenderer>().Get();
        name.empty() && renderer && renderer->model)
        name = renderer->model->Name();
    return parent ? parent->GetGameObject().Name() + "/" + name : name;
}

/// Whether something other than what `point` is in hides it from the eye.
bool Hides(const MeshRenderer& renderer, Vector3 eye, Vector3 point) {
    if (renderer.GetBounds().Contains(point)) return false;
    const std::optional<float> hit = FirstHit(renderer, eye, point);
    // The gap between the hit and the point must exceed 0.05 units. At 10 units from the eye, a
    // hit at 0.99 leaves 0.1 and hides the point; one at 0.996 leaves 0.04 and does not.
    return hit && (1 - *hit) * glm::distance(eye, point) > 0.05f;
}

// Tries the corners and the edges in turn by the signs of the dot products, and falls through to
// the inside of the triangle when none of them is nearest.
Vector3 NearestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, which makes the quotient the share of the way along it.
    // With ab 4 long and p level with 1, d1 is 4 and d3 is -12, so the share is 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Dividing by the sum makes the three weights add up to 1; the weight of a is implied by
    // starting from a.
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// Whether the ball round the eye that takes in the near plane touches the model, or is inside it.
bool HoldsTheCamera(const MeshRenderer& renderer, Vector3 eye, float radius) {
    if (!IsShown(renderer)) return false;
    const Bounds box = renderer.GetBounds();
    const Vector3 nearest = glm::clamp(eye, box.Min(), box.Max());
    if (glm::distance(nearest, eye) > radius) return false;
    const Matrix4& toWorld = renderer.GetTransform().LocalToWorld();
    bool touches = false;
    ForEachTriangle(renderer, [&](Vector3 a, Vector3 b, Vector3 c) {
        // Into the world, where the radius is measured; a scaled model would distort it in its own
        // space.
        const auto world = [&](Vector3 v) { return Vector3(toWorld * Vector4(v, 1)); };
        touches |=
            glm::distance(NearestOnTriangle(eye, world(a), world(b), world(c)), eye) <= radius;
    });
    // Deep inside a large model no triangle is within the radius, so touching alone would miss it.
    return touches || Encloses(renderer, eye);
}

std::vector<const MeshRenderer*> Renderers(const Transform& root) {
    std::vector<const MeshRenderer*> renderers;
    for (const Ref<MeshRenderer>& renderer :
         root.GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
        if (IsShown(*renderer)) renderers.push_back(renderer.Get());
    }
    return renderers;
}

struct Label {
    Rect onScreen;
    std::string name;
};

/// The coin labels that show, on the screen. They are drawn over everything.
std::vector<Label> PetLabels(const Camera& camera, const Transform& pet) {
    std::vector<Label> labels;
    for (const Ref<InteractionObjects::WorldLabel>& label :
         pet.GetGameObject().GetComponentsInChildren<InteractionObjects::WorldLabel>()) {
        const RectTransform& rect = label->GetRectTransform();
        if (!label->IsActiveAndEnabled() || CombinedGroups(rect).alpha < 0.1f) continue;
        std::array<Vector3, 4> corners =
            Corners(rect.GetRect(), rect.GetTransform().LocalToWorld());
        for (Vector3& corner : corners) corner = camera.WorldToScreenPoint(corner);
        labels.push_back({BoundsOf(corners), pet.GetGameObject().Name() + "/label"});
    }
    return labels;
}

} // namespace

// Needs a main camera, and a gardener with at least one shown model, from which his box is built.
std::string SightFaults(const Transform& gardener) {
    const Camera& camera = *Camera::Main();
    const Vector3 eye = camera.GetTransform().Position();
    // The distance to a corner of the near plane, its farthest point from the eye, so a ball of
    // this radius takes in the whole plane.
    const float nearRadius =
        glm::distance(eye, camera.ViewportToWorldPoint({0, 0, camera.nearClipPlane}));

    const std::vector<const MeshRenderer*> figure = Renderers(gardener);
    Vector3 lowest{1e9f}, highest{-1e9f};
    for (const MeshRenderer* renderer : figure) {
        lowest = glm::min(lowest, renderer->GetBounds().Min());
        highest = glm::max(highest, renderer->GetBounds().Max());
    }
    const Bounds box{(lowest + highest) / 2.0f, (highest - lowest) / 2.0f};
    // Sideways as the camera sees it, so the side points stay left and right of him from whatever
    // direction he is viewed.
    const Vector3 feet = gardener.Position(), side = camera.GetTransform().Right() * 0.25f;
    const float height = box.Max().y - feet.y;
    const auto at = [&](float share) { return feet + WorldUp * (height * share); };
    const Vector3 body[] = {at(0.06f),       at(0.28f),       at(0.5f),
                            at(0.7f),        at(0.9f),        at(0.5f) + side,
                            at(0.5f) - side, at(0.7f) + side, at(0.7f) - side};

    std::vector<const GardenEntity::Pet*> pets;
    for (const Ref<GardenEntity::Pet>& pet : FindObjectsOfType<GardenEntity::Pet>()) {
        if (pet->IsActiveAndEnabled()) pets.push_back(pet.Get());
    }
    const auto isPets = [&](const Transform& transform) {
        return std::ranges::any_of(pets, [&](const GardenEntity::Pet* pet) {
            return transform.IsChildOf(pet->GetTransform());
        });
    };

    std::string faults;
    // Solid scenery in front of any part of him.
    for (const Ref<MeshRenderer>& renderer : FindObjectsOfType<MeshRenderer>()) {
        const std::string& name = renderer->GetGameObject().Name();
        // Ground and Pond are told by their names, so renaming them brings them into this check.
        // Pets are left to the next pass, which allows them to hide a part of him.
        if (!IsShown(*renderer) || renderer->color.a < 0.9f || name == "Ground" || name == "Pond" ||
            renderer->GetTransform().IsChildOf(gardener) || isPets(renderer->GetTransform()))
            continue;
        if (std::ranges::any_of(body, [&](Vector3 point) { return Hides(*renderer, eye, point); }))
            faults += " partly-hidden " + NameOf(*renderer);
    }

    // Pets and labels over him, on rays through his figure.
    std::vector<std::pair<const MeshRenderer*, std::string>> petModels;
    std::vector<Label> labels;
    for (const GardenEntity::Pet* pet : pets) {
        // A faded pet shows him through it.
        for (const MeshRenderer* renderer : Renderers(pet->GetTransform())) {
            if (renderer->color.a >= 0.9f)
                petModels.emplace_back(renderer, pet->GetGameObject().Name());
        }
        std::ranges::move(PetLabels(camera, pet->GetTransform()), std::back_inserter(labels));
    }
    const Vector3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();
    Vector2 least{1e9f}, most{-1e9f};
    // The bits of `corner` pick the signs: 5 is 101 in binary and gives (1, -1, 1). Measured along
    // the camera's axes, the eight corners give the rectangle that the grid fills.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset =
            box.extents * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector2 across{glm::dot(offset, right), glm::dot(offset, up)};
        least = glm::min(least, across);
        most = glm::max(most, across);
    }
    // Points on him, where rays through a grid over his figure meet it.
    constexpr int columns = 12, rows = 24;
    std::vector<Vector3> surface;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vector2 across =
                glm::mix(least, most, Vector2((column + 0.5f) / columns, (row + 0.5f) / rows));
            const Vector3 through = box.center + right * across.x + up * across.y;
            // Twice as far as the plane through his middle, so that the line also reaches parts of
            // him behind it.
            const Vector3 beyond = eye + (through - eye) * 2.0f;
            std::optional<float> him;
            for (const MeshRenderer* renderer : figure) {
                const std::optional<float> hit = FirstHit(*renderer, eye, beyond);
                if (hit && (!him || *hit < *him)) him = hit;
            }
            // Lines that miss him are dropped, so the share hidden is taken of his figure and not
            // of the rectangle.
            if (him) surface.push_back(glm::mix(eye, beyond, *him));
        }
    }
    const auto seen = static_cast<int>(surface.size());
    int covered = 0;
    std::map<std::string, int> coverers;
    for (const Vector3& onHim : surface) {
        // Points into petModels or labels, which no longer grow from here on.
        const std::string* by = nullptr;
        for (const auto& [renderer, name] : petModels) {
            const std::optional<float> hit = FirstHit(*renderer, eye, onHim);
            // A surface that just touches him at the point itself is not in front of it.
            if (hit && *hit < 0.999f) by = &name;
        }
        const Vector3 pixel = camera.WorldToScreenPoint(onHim);
        for (const Label& label : labels) {
            if (!by && label.onScreen.Contains({pixel.x, pixel.y})) by = &label.name;
        }
        if (by) {
            ++covered;
            ++coverers[*by];
        }
    }
    // In whole numbers: of 90 points 30 may be hidden, as 90 > 90 fails, and 31 are too many, as
    // 93 > 90 holds.
    if (seen > 0 && covered * 3 > seen) {
        for (const auto& [name, count] : coverers) faults += " pets " + name;
    }

    // Faded models that are in nobody's way.
    for (const SeeThrough* faded : SeeThrough::All()) {
        if (faded->Opacity() > 0.99f) continue;
        const std::vector<const MeshRenderer*> models = Renderers(faded->GetTransform());
        const bool isNeeded = std::ranges::any_of(models, [&](const MeshRenderer* renderer) {
            return HoldsTheCamera(*renderer, eye, nearRadius) ||
                   std::ranges::any_of(surface, [&](Vector3 point) {
                       const std::optional<float> hit = FirstHit(*renderer, eye, point);
                       return hit && *hit < 0.999f;
                   });
        });
        if (!isNeeded) faults += " needless-fade " + NameOf(*faded);
    }
    return faults;
}

} // namespace Game::Scripts
