#include <array>

#include "engine/camera/free_look_camera.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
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
};

/// A box that the camera can be in, or that can be in its way.
struct Thing {
    Bounds box;
    std::string name;
    bool fitted = false; ///< A model whose owner's colliders fit it closer than its box.
};

std::string NameOf(const Component& component) {
    const Transform* parent = component.GetTransform().Parent();
    const std::string& name = component.GetGameObject().Name();
    return parent ? parent->GetGameObject().Name() + "/" + name : name;
}

/// Whether an object above it has solid colliders, which then fit its models closer than their box.
bool HasSolidOwner(const Transform& transform) {
    for (const Transform* above = transform.Parent(); above; above = above->Parent()) {
        for (const Ref<Collider>& collider : above->GetGameObject().GetComponents<Collider>()) {
            if (!collider->IsTrigger()) return true;
        }
    }
    return false;
}

/// The models that a player sees as solid: not faded, and not the gardener. The ground and the
/// pond lie under everything and have colliders for that.
std::vector<Thing> OpaqueModels(const Transform& gardener) {
    std::vector<Thing> models;
    for (const Ref<MeshRenderer>& renderer : FindObjectsOfType<MeshRenderer>()) {
        const std::string& name = renderer->GetGameObject().Name();
        if (!renderer->IsActiveAndEnabled() || !renderer->model || renderer->color.a < 0.9f ||
            renderer->GetTransform().IsChildOf(gardener) || name == "Ground" || name == "Pond")
            continue;
        models.push_back(
            {renderer->GetBounds(), NameOf(*renderer), HasSolidOwner(renderer->GetTransform())});
    }
    return models;
}

std::vector<Thing> Solids() {
    std::vector<Thing> solids;
    const int character = Layers::Index("Character");
    for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger() &&
            collider->GetGameObject().Layer() != character)
            solids.push_back({collider->GetBounds(), NameOf(*collider)});
    }
    return solids;
}

/// The share of the screen over which a box lies within `reach` of the camera, sampled on a grid.
float NearShare(const Camera& camera, const Bounds& box, float reach) {
    constexpr int columns = 32, rows = 18;
    const Vector3 eye = camera.GetTransform().Position();
    int covered = 0;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vector3 through =
                camera.ViewportToWorldPoint({(column + 0.5f) / columns, (row + 0.5f) / rows, 1});
            if (box.Crosses(eye, eye + Normalized(through - eye) * reach)) ++covered;
        }
    }
    return static_cast<float>(covered) / (columns * rows);
}

/// Looks at the gardener from wherever the camera is at each place in turn, and finds none of
/// what a player would frown at: the gardener out of sight, the camera inside something or
/// outside the garden, or something so near that it fills a quarter of the screen.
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

    /// Each fault, with what causes it; empty when the view is right.
    static std::string Faults() {
        const Camera& camera = *Camera::Main();
        const Vector3 eye = camera.GetTransform().Position();
        const Transform& gardener = Gardener();
        std::vector<Thing> things = OpaqueModels(gardener);
        const size_t modelCount = things.size();
        std::ranges::move(Solids(), std::back_inserter(things));
        std::string faults;

        const Vector3 feet = gardener.Position(), side = camera.GetTransform().Right() * 0.3f;
        const Vector3 body[] = {feet + WorldUp * 0.3f, feet + WorldUp * 0.8f, feet + WorldUp * 1.3f,
                                feet + WorldUp * 0.8f + side, feet + WorldUp * 0.8f - side};
        const auto hidden = [&](Vector3 point) {
            // What he stands in, such as the tufts of a locked plot, is his doing, not the
            // camera's.
            return std::ranges::any_of(things, [&](const Thing& thing) {
                return !thing.fitted && !thing.box.Contains(point) && thing.box.Crosses(eye, point);
            });
        };
        if (std::ranges::all_of(body, hidden)) faults += " hidden";

        for (size_t i = 0; i < things.size(); ++i) {
            if (!things[i].fitted && things[i].box.Contains(eye))
                faults += " inside " + things[i].name;
            if (i < modelCount && NearShare(camera, things[i].box, 2) > 0.25f)
                faults += " near " + things[i].name;
        }
        if (!Garden().Contains({eye.x, eye.z})) faults += " outside";
        faults += SightFaults(gardener);
        return faults;
    }
};

TEST_F(CameraViews, ShowTheGardenerFromInsideTheWallsEverywhere) {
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
