#include "engine/camera/see_through.h"

#include "engine/camera/free_look_camera.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "support/engine_test.h"
#include "support/spawn.h"

namespace Engine {
namespace {

/// A camera that follows a hero at the origin from (0, 3, -6), looking at (0, 1, 0).
class SeeThroughTest : public EngineTest {
protected:
    void SetUp() override {
        Start();
        camera = Spawn(R"({"components": {"Camera": {"backgroundColor": "#000000"},
                                            "CameraDriver": {}}})")
                     .GetComponent<Camera>();
        hero = Spawn(R"({"name": "Hero", "children": [{"position": [0, 1, 0], "components": {
                "MeshRenderer": {"model": {"shape": "Sphere", "size": 0.8}, "unlit": true,
                                 "color": "#ff0000"}}}]})")
                   .GetTransform();
        Spawn(R"({"components": {"FreeLookCamera": {"verticalAxis": {"value": 0.5}}}})")
            .GetComponent<FreeLookCamera>()
            ->target = hero;
    }

    /// A white box of 1 m, with a smaller one on top as its child.
    static SeeThrough& AddBox(Vector3 position) {
        return *Spawn(R"({"components": {"SeeThrough": {},
                "MeshRenderer": {"model": {"shape": "Box", "size": 1, "color": "#ffffff"}, "unlit": true}},
                "children": [{"position": [0, 0.6, 0], "components": {"MeshRenderer": {
                    "model": {"shape": "Box", "size": 0.2}, "color": "#ffffffcc"}}}]})",
                      {.position = position})
                    .GetComponent<SeeThrough>();
    }

    /// Scenery of one model made of pieces, given in place.
    static SeeThrough& AddModel(std::string_view model, Vector3 position) {
        return *Spawn(fmt::format(R"({{"components": {{"SeeThrough": {{}},
                "MeshRenderer": {{"model": {}, "unlit": true}}}}}})",
                                  model),
                      {.position = position})
                    .GetComponent<SeeThrough>();
    }

    static std::vector<float> Alphas(const SeeThrough& box) {
        std::vector<float> alphas;
        for (const auto& renderer : box.GetGameObject().GetComponentsInChildren<MeshRenderer>())
            alphas.push_back(renderer->color.a);
        return alphas;
    }

    Color32 SeenAtHero() {
        if (!renderer) renderer.emplace();
        const Vector3 onScreen = camera->WorldToScreenPoint(hero->Position() + WorldUp);
        return renderer->Capture(Screen::Width(), Screen::Height())
            .GetPixel(onScreen.x, onScreen.y);
    }

    Ref<Camera> camera;
    Ref<Transform> hero;
    std::optional<OffscreenRenderer> renderer;
};

TEST_F(SeeThroughTest, FadesWhatHidesTheHeroOrHoldsTheCameraAndNothingElse) {
    const struct {
        Vector3 position;
        bool fades;
    } cases[] = {
        {{0, 2, -3}, true},                            // on the line of sight
        {{0, 1, 0}, true},                             // round the hero
        {{0.8f, 3, -6}, true},                         // brushing the near plane
        {{1.4f, 3, -6}, false}, {{0, 1, 1.2f}, false}, // behind the hero
        {{0, 4, 0}, false},
    };
    for (const auto& [position, fades] : cases) {
        SeeThrough& box = AddBox(position);
        RunFor(0.5);
        const float expected = fades ? box.fadedOpacity : 1;
        EXPECT_FLOAT_EQ(box.Opacity(), expected) << position.x << " " << position.z;
        EXPECT_THAT(Alphas(box), testing::ElementsAre(expected, 0.8f * expected));
        Destroy(box.GetGameObject());
        Step();
    }
}

// A tree's crown and trunk, a bush and a post, each placed so that its box is in the way of some
// line to the hero's figure while only some of them hide any of it.
TEST_F(SeeThroughTest, FadesForAnyPartOfTheFigureByTheModelsOwnPieces) {
    constexpr const char* tree = R"({"parts": [
        {"shape": "Cylinder", "radius": 0.1, "height": 1.8, "position": [0, 0.9, 0]},
        {"shape": "Sphere", "size": 1.6, "position": [0, 2.6, 0]}]})";
    constexpr const char* bush =
        R"({"shape": "Sphere", "size": [1, 0.6, 0.6], "position": [0, 0.3, 0]})";
    constexpr const char* post =
        R"({"shape": "Box", "size": [0.1, 1.2, 0.1], "position": [0, 0.6, 0]})";
    const struct {
        const char* what;
        const char* model;
        Vector3 position;
        bool fades;
    } cases[] = {
        {"a crown in front of his head", tree, {0, 0, -3}, true},
        {"a crown whose box alone crosses the line to his head", tree, {0.6f, 0, -3}, false},
        {"a tree beyond him", tree, {0, 0, 2}, false},
        {"a tree beside him", tree, {1.5f, 0, 0}, false},
        {"a bush in front of his legs, under the line to his head", bush, {0, 0, -0.7f}, true},
        {"a post in front of one side of him", post, {0.12f, 0, -0.8f}, true},
        {"a post beside him", post, {0.5f, 0, -0.8f}, false},
        {"a crown round the camera", tree, {0, 0.7f, -6}, true},
    };
    for (const auto& [what, model, position, fades] : cases) {
        SeeThrough& scenery = AddModel(model, position);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(scenery.Opacity(), fades ? scenery.fadedOpacity : 1) << what;
        Destroy(scenery.GetGameObject());
        Step();
    }
}

TEST_F(SeeThroughTest, FadesSmoothlyBothWaysAndGivesBackTheRenderersOwnAlphas) {
    SeeThrough& box = AddBox({0, 2, -3});
    Step();
    float before = box.Opacity();
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        EXPECT_LT(box.Opacity(), before);
        before = box.Opacity();
    }
    EXPECT_GT(box.Opacity(), box.fadedOpacity);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(box.Opacity(), box.fadedOpacity);

    hero->SetPosition({5, 0, 0});
    RunFor(0.1);
    EXPECT_GT(box.Opacity(), box.fadedOpacity);
    EXPECT_LT(box.Opacity(), 1);
    RunFor(0.3);
    EXPECT_THAT(Alphas(box), testing::ElementsAre(1, 0.8f));

    hero->SetPosition({});
    RunFor(0.5);
    box.SetEnabled(false);
    EXPECT_EQ(box.Opacity(), 1);
    EXPECT_THAT(Alphas(box), testing::ElementsAre(1, 0.8f));
}

TEST_F(SeeThroughTest, TheHeroShowsThroughAFadedBox) {
    AddBox({0, 2, -3});
    Step();
    EXPECT_GT(SeenAtHero().g, 245);
    RunFor(0.5);
    const Color32 seen = SeenAtHero();
    EXPECT_GT(seen.r, 245);
    EXPECT_NEAR(seen.g, 0.3f * 255, 6);
}

// Seen through a faded model at 30 % everywhere, a pale pink crown against the sky would be a dim
// grey; it stays pink, and is see-through only round the hero.
TEST_F(SeeThroughTest, AFadedModelKeepsItsColourAwayFromTheHero) {
    AddModel(R"({"shape": "Box", "size": [4, 2, 0.5], "color": "#ffb3d1"})", {0, 1, -3});
    RunFor(0.5);
    if (!renderer) renderer.emplace();
    const Texture picture = renderer->Capture(Screen::Width(), Screen::Height());
    const Vector3 beside = camera->WorldToScreenPoint({-1.5f, 1.5f, -3.25f});
    const Color32 crown = picture.GetPixel(beside.x, beside.y);
    EXPECT_GT(crown.r, 250);
    EXPECT_NEAR(crown.g, 179, 4);
    EXPECT_NEAR(crown.b, 209, 4);
    const Vector3 atHero = camera->WorldToScreenPoint(hero->Position() + WorldUp);
    const Color32 seen = picture.GetPixel(atHero.x, atHero.y);
    EXPECT_GT(seen.r, 245);
    EXPECT_NEAR(seen.g, 0.3f * 179, 8);
}

} // namespace
} // namespace Engine
