#include <array>

#include "engine/camera/free_look_camera.h"
#include "engine/camera/see_through.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "play/sight_faults.h"
#include "support/play_test.h"

namespace Game::Scripts {
namespace {

/// A place for the gardener, and the two ways that the camera looks at him there: degrees from
/// north (+z), turning east.
struct View {
    const char* name;
    Vector3 place;
    std::array<float, 2> headings;
};

// The hard places first: corners and walls, the trees, the belt.
constexpr View views[] = {
    {"south-west-corner", {-23.2f, 0, -13.2f}, {45, 0}},
    {"south-east-corner", {23.2f, 0, -13.2f}, {315, 0}},
    {"north-west-corner", {-23.2f, 0, 41.3f}, {135, 180}},
    {"north-east-corner", {23.2f, 0, 41.3f}, {225, 180}},
    {"west-wall", {-23.2f, 0, 20}, {90, 60}},
    {"east-wall", {23.2f, 0, 27}, {270, 300}},
    {"south-wall", {2, 0, -13.2f}, {0, 30}},
    {"north-wall", {-6, 0, 41.3f}, {180, 200}},
    {"cherry-by-the-pond", {18.5f, 0, 2}, {180, 90}},
    {"oak-by-the-pond", {20.5f, 0, -11.2f}, {180, 270}},
    {"behind-the-hen-house", {-5.5f, 0, 6.5f}, {0, 40}},
    {"beside-the-crate", {-5.5f, 0, -7.4f}, {180, 150}},
    {"west-of-the-belt", {-7.6f, 0, -1}, {270, 240}},
    {"apple-by-the-plots", {-13, 0, 5}, {180, 200}},
    {"cherry-by-the-west-wall", {-22.3f, 0, 4.5f}, {270, 90}},
    {"apple-by-the-gate", {6, 0, -12.9f}, {180, 0}},
    {"on-the-terrace", {-19, 1.55f, -8}, {0, 135}},
    {"below-the-bushes", {21.2f, 0, 21}, {270, 90}},
    // Open ground.
    {"spawn", {0, 0, -5.5f}, {0, 180}},
    {"first-plot", {0, 0, 14}, {0, 90}},
    {"east-plot", {13, 0, 14}, {180, 270}},
    {"west-plot", {-13, 0, 14}, {90, 0}},
    {"middle-plot", {0, 0, 24.5f}, {180, 45}},
    {"east-middle-plot", {13, 0, 24.5f}, {0, 135}},
    {"west-middle-plot", {-13, 0, 24.5f}, {270, 180}},
    {"far-plot", {0, 0, 35}, {0, 225}},
    {"far-east-plot", {13, 0, 35}, {90, 180}},
    {"far-west-plot", {-13, 0, 35}, {315, 0}},
    {"by-the-pond", {8, 0, -2}, {90, 0}},
    {"between-the-plots", {6.5f, 0, 19}, {0, 270}},
    // Where the first pet opens, in the cell that he stands in.
    {"in-the-first-pets-cell", {-1.2f, 0, 11.6f}, {0, 200}},
    // Where a house, a crown or the belt stood between, or held the camera.
    {"nearer-the-hen-house", {-5.5f, 0, 6}, {0, 340}},
    {"further-from-the-hen-house", {-5.5f, 0, 7.5f}, {0, 20}},
    {"east-of-the-hen-house", {-3, 0, 4.8f}, {270, 300}},
    {"by-the-first-plot-left-column", {-3.6f, 0, 10}, {0, 20}},
    {"beside-the-second-plot", {18.5f, 0, 9.5f}, {0, 340}},
    {"between-the-belt-and-the-apple", {-9.5f, 0, 3}, {90, 270}},
    {"north-of-the-pond-cherry", {18.5f, 0, 6}, {180, 200}},
};

/// A model or a solid that the camera can be in, or that can be in its way. A model is judged by
/// its triangles as they are drawn, a solid by its box.
struct Thing {
    Bounds box;
    std::string name;
    const MeshRenderer* model = nullptr;
    bool fades = false; ///< A solid that fades while it stands in the way, such as a trunk.

    bool Encloses(Vector3 point) const {
        return model ? Scripts::Encloses(*model, point) : box.Contains(point);
    }
    bool Crosses(Vector3 from, Vector3 to) const {
        return model ? FirstHit(*model, from, to).has_value() : box.Crosses(from, to);
    }
};

std::string NameOf(const Component& component) {
    const Transform* parent = component.GetTransform().Parent();
    const std::string& name = component.GetGameObject().Name();
    return parent ? parent->GetGameObject().Name() + "/" + name : name;
}

/// The models that a player sees as solid: not faded, and not the gardener. The ground and the
/// pond lie under everything and have colliders for that.
std::vector<Thing> OpaqueModels(const Transform& gardener) {
    std::vector<Thing> models;
    for (const Ref<MeshRenderer>& renderer : FindObjectsOfType<MeshRenderer>()) {
        const std::string& name = renderer->GetGameObject().Name();
        // One faded round him alone is whole over the rest of the screen.
        const bool isFaded = renderer->color.a < 0.9f && !renderer->fadesInWindow;
        if (!renderer->IsActiveAndEnabled() || !renderer->model || isFaded ||
            renderer->GetTransform().IsChildOf(gardener) || name == "Ground" || name == "Pond")
            continue;
        models.push_back({renderer->GetBounds(), NameOf(*renderer), renderer.Get()});
    }
    return models;
}

/// Whether a solid fades while it stands in the way, such as a trunk, or is faded now.
bool Fades(const Collider& collider) {
    const GameObject& owner = collider.GetGameObject();
    if (owner.GetComponent<SeeThrough>()) return true;
    return std::ranges::any_of(owner.GetComponentsInChildren<MeshRenderer>(),
                               [](const Ref<MeshRenderer>& renderer) {
                                   return renderer->model && renderer->color.a < 0.9f;
                               });
}

std::vector<Thing> Solids() {
    std::vector<Thing> solids;
    // He is no obstacle to himself, and the walls that keep him in are not there to see.
    const int character = Layers::Index("Character"), boundary = Layers::Index("Boundary");
    for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
        const int layer = collider->GetGameObject().Layer();
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger() && layer != character &&
            layer != boundary)
            solids.push_back({collider->GetBounds(), NameOf(*collider), nullptr, Fades(*collider)});
    }
    return solids;
}

/// The share of the screen over which a thing lies within `reach` of the camera, sampled on a grid.
float NearShare(const Camera& camera, const Thing& thing, float reach) {
    constexpr int columns = 32, rows = 18;
    const Vector3 eye = camera.GetTransform().Position();
    int covered = 0;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vector3 through =
                camera.ViewportToWorldPoint({(column + 0.5f) / columns, (row + 0.5f) / rows, 1});
            if (thing.Crosses(eye, eye + Normalized(through - eye) * reach)) ++covered;
        }
    }
    return static_cast<float>(covered) / (columns * rows);
}

/// The scenery beyond the walls that the camera may stand over but never in: the hills and the
/// trees outside.
std::vector<Thing> Surroundings(const Rect& garden) {
    std::vector<Thing> things;
    for (const char* group : {"Scenery/Hills", "Scenery/Trees"}) {
        for (Transform* child : FindObject(group)->GetTransform().Children()) {
            const Vector3 place = child->Position();
            if (garden.Contains({place.x, place.z})) continue;
            for (const Ref<MeshRenderer>& renderer :
                 child->GetGameObject().GetComponentsInChildren<MeshRenderer>())
                things.push_back(
                    {renderer->GetBounds(),
                     fmt::format("{}({:.0f},{:.0f})", NameOf(*renderer), place.x, place.z),
                     renderer.Get()});
        }
    }
    return things;
}

/// Looks at the gardener from wherever the camera is at each place in turn, and finds none of
/// what a player would frown at: the gardener out of sight; the camera inside something, past the
/// end of the world or looking steeply down on his hat from too near, with the way ahead of him
/// out of view; or something so near that it fills a quarter of the screen.
class CameraViews : public PlayTest {
protected:
    static void Look(float heading) {
        FreeLookCamera& rig = *FindObjectOfType<FreeLookCamera>();
        rig.headingAxis.value = Repeat(heading - rig.target->EulerAngles().y, 360);
    }

    /// The inside of the walls, on the ground.
    static Rect Garden() {
        const auto wall = [](const char* name) {
            return FindObject(fmt::format("Scenery/Walls/{}", name))
                ->GetComponent<Collider>()
                ->GetBounds();
        };
        const float west = wall("West").Max().x, south = wall("South").Max().z;
        return {west, south, wall("East").Min().x - west, wall("North").Min().z - south};
    }

    /// Whether some of the screen shows what lies under or past the ground: the camera below it,
    /// or a line of sight that comes down to its level beyond its round end, before the haze has
    /// mostly hidden that.
    static bool ShowsTheEdge(const Camera& camera) {
        const Bounds ground =
            FindObject("Scenery/Ground")->GetComponent<MeshRenderer>()->GetBounds();
        const Environment& sky = *FindObjectOfType<Environment>();
        const float hidden = (sky.hazeStart + sky.hazeEnd) / 2;
        const Vector3 eye = camera.GetTransform().Position();
        if (eye.y < ground.Max().y) return true;
        constexpr int columns = 32, rows = 18;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                const Vector3 through = camera.ViewportToWorldPoint(
                    {(column + 0.5f) / columns, (row + 0.5f) / rows, 1});
                const Vector3 way = Normalized(through - eye);
                if (way.y >= 0) continue;
                const Vector3 down = eye + way * ((ground.Max().y - eye.y) / way.y);
                const bool beyond =
                    glm::length(Vector2(down.x - ground.center.x, down.z - ground.center.z)) >
                    ground.extents.x;
                if (beyond && glm::distance(down, eye) < hidden) return true;
            }
        }
        return false;
    }

    /// How the rig frames him: no steeper than its top orbit, no nearer than 3 m to the point that
    /// it looks at, and with the ground a few metres ahead of him on the screen.
    static std::string FramingFaults(const Camera& camera, Vector3 feet) {
        const FreeLookCamera& rig = *FindObjectOfType<FreeLookCamera>();
        const Vector3 eye = camera.GetTransform().Position(), aim = *rig.Focus();
        const Vector3 forward = camera.GetTransform().Forward();
        const float top =
            glm::degrees(std::atan2(rig.topOrbit.height - rig.aimHeight, rig.topOrbit.radius));
        const float down = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
        std::string faults;
        if (down > top + 0.5f) faults += fmt::format(" steep {:.0f}", down);
        if (glm::distance(eye, aim) < 3 - 0.05f)
            faults += fmt::format(" close {:.1f}", glm::distance(eye, aim));
        const Vector3 ahead = feet + Normalized(ProjectOnPlane(forward, WorldUp)) * 5.0f;
        const Vector3 seen = camera.WorldToViewportPoint(ahead);
        if (!(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1))
            faults += " no-way-ahead";
        return faults;
    }

    /// Each fault, with what causes it; empty when the view is right.
    static std::string Faults() {
        const Camera& camera = *Camera::Main();
        const Vector3 eye = camera.GetTransform().Position();
        const Transform& gardener = Gardener();
        std::vector<Thing> things = OpaqueModels(gardener);
        const size_t modelCount = things.size();
        std::ranges::move(Solids(), std::back_inserter(things));
        std::string faults;

        for (size_t i = 0; i < things.size(); ++i) {
            if (things[i].Encloses(eye)) faults += " inside " + things[i].name;
            const bool judged = i < modelCount || !things[i].fades;
            if (judged && NearShare(camera, things[i], 2) > 0.25f)
                faults += " near " + things[i].name;
        }
        for (const Thing& thing : Surroundings(Garden())) {
            if (thing.Encloses(eye)) faults += " inside " + thing.name;
        }
        if (ShowsTheEdge(camera)) faults += " edge";
        faults += FramingFaults(camera, gardener.Position());
        faults += SightFaults(gardener);
        return faults;
    }
};

TEST_F(CameraViews, FrameTheGardenerEverywhere) {
    Play(FullGarden());
    for (const View& view : views) {
        for (const float heading : view.headings) {
            Gardener().SetPosition(view.place);
            Look(heading);
            RunFor(2);
            Moment(fmt::format("view-{}-{}", view.name, heading));
            EXPECT_EQ(Faults(), "") << view.name << " looking " << heading;
        }
    }
}

} // namespace
} // namespace Game::Scripts
