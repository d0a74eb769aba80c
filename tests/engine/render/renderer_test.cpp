/*
 * Renders small scenes offscreen and checks them through single pixels, draw statistics and the
 * lifetime of meshes and textures. SetUp starts the engine and adds the camera, Add puts one
 * component into the scene through a template asset, and Picture captures the screen with a
 * renderer made on first use. SeenAt projects a world point through the camera and reads the pixel
 * there. Handlers on Rendering::OnDraw run again for each picture, so a change to what they refer
 * to shows in the next one.
 */
#include "engine/render/renderer.h"

#include "engine/core/type_name.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_contents.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr Color32 black{0, 0, 0}, white, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

MATCHER_P(Shows, expected, "") {
    *result_listener << fmt::format("{} {} {}", arg.r, arg.g, arg.b);
    // Six steps a channel leave room for rounding in blending. The channels are widened to int
    // before the subtraction, so it cannot wrap, and alpha is not compared.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) <= 6;
}

/// A camera 10 units in front of the origin, on black.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // Set in the constructor because Start, called from SetUp, needs the size already in
        // place.
        options.width = 320;
        options.height = 240;
    }

    void SetUp() override {
        Start();
        camera = Add<Camera>({0, 0, -10}, R"({"backgroundColor": "#000000"})");
    }

    template <class T>
    Ref<T> Add(Vector3 position, std::string_view fields) {
        // The counter gives each thing a file of its own, so a later one cannot be answered with
        // an earlier template.
        const std::string path = fmt::format("Thing{}", _things++);
        WriteAsset(path + ".json",
                   fmt::format(R"({{"components": {{"{}": {}}}}})", TypeName(typeid(T)), fields));
        return Instantiate(*Resources::Load<Template>(path), {.position = position})
            ->template GetComponent<T>();
    }

    Ref<MeshRenderer> AddBall(Vector3 position, Color32 color) {
        // The ball has radius 1. Being unlit, it shows exactly the colour it is given, without
        // light or shade.
        const auto ball = Add<MeshRenderer>(
            position, R"({"model": {"shape": "Sphere", "size": 2}, "unlit": true})");
        ball->color = ToColor(color);
        return ball;
    }

    Texture Picture() {
        // Made only when needed, so a test can reset the renderer and have the next picture start
        // with a new one.
        if (!renderer) renderer.emplace();
        return renderer->Capture(Screen::Width(), Screen::Height());
    }

    Color32 SeenAt(Vector3 point) {
        // The pixel shows whatever is nearest to the camera along this line, not necessarily the
        // thing at `point`.
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        return Picture().GetPixel(onScreen.x, onScreen.y);
    }

    Ref<Camera> camera;
    std::optional<OffscreenRenderer> renderer;

private:
    int _things = 0;
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraSaysTheyAre) {
    const Vector3 point(3, 2, 1);
    // Shrunk to a radius of 0.2, the ball is hit only if the projection is right. The negative
    // scale turns its triangles round, and it must still be drawn.
    AddBall(point, red)->GetTransform().SetLocalScale({-0.2f, 0.2f, 0.2f});
    camera->GetTransform().SetEulerAngles({-5, 8, 20});
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(SeenAt(point), Shows(red));
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        // Going to the screen and back must return the same point, which also needs the depth kept
        // in onScreen.z.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3);
        // Takes effect for the orthographic pass, which therefore runs with an odd width and
        // another aspect ratio.
        Static<ScreenState>().width = 151;
    }
}

TEST_F(RendererTest, NearerThingsHideOrTintFartherOnesUnlessTheyAreSwitchedOff) {
    const auto glass = AddBall({0, 0, -3}, {0, 0, 255, 128});
    const auto front = AddBall({0, 0, 0}, red);
    const auto back = AddBall({0, 0, 3}, green);
    // The glass has alpha 128, so blue covers 128/255 of the pixel and 127 of the red is left.
    EXPECT_THAT(SeenAt({}), Shows(Color32{127, 0, 128}));

    glass->SetEnabled(false);
    // Turning the hue by 240 degrees makes red blue. The colour goes back to white so that it does
    // not tint the red taken from the borrowed model, whose owner stands out of view at y = 99.
    front->hueShift = 240;
    front->color = Colors::White;
    front->model = Add<MeshRenderer>(
                       {0, 99, 0}, R"({"model": {"shape": "Box", "size": 1, "color": "#ff0000"}})")
                       ->model;
    EXPECT_THAT(SeenAt({}), Shows(blue));

    front->GetGameObject().SetLayer(1);
    // The mask is a set of bits: 1 lets through layer 0 only, so the front ball on layer 1
    // vanishes and the green one shows.
    camera->cullingMask = {1};
    EXPECT_THAT(SeenAt({}), Shows(green));

    Destroy(back->GetGameObject());
    Step();
    EXPECT_THAT(SeenAt({}), Shows(black));
}

TEST_F(RendererTest, AModelMadeSeeThroughShowsOnlyItsNearSide) {
    // The far ball comes first in the mesh: coloured first, it would show through the near one.
    Add<MeshRenderer>({}, R"({"unlit": true, "color": "#ffffff80", "model": {
        "parts": [{"shape": "Sphere", "size": 2, "position": [0.8, 0, 1], "color": "#ff0000"},
                  {"shape": "Sphere", "size": 2, "position": [0, 0, -1], "color": "#00ff00"}]}})");
    // Half-transparent green over black gives 128. Red in this pixel would mean that the far ball
    // had been blended in as well.
    EXPECT_THAT(SeenAt({0, 0, -2}), Shows(Color32{0, 128, 0}));
    // Here the line of sight misses the near ball, so the far one must show at the same half
    // strength.
    EXPECT_THAT(SeenAt({1.6f, 0, 1}), Shows(Color32{128, 0, 0}));
}

TEST_F(RendererTest, CopiesShareACallAndFarOrHiddenOnesCostLess) {
    std::vector<Ref<MeshRenderer>> balls;
    // The colours differ from ball to ball, so a single call shows that colour does not split a
    // batch.
    for (int i = 0; i < 20; ++i) balls.push_back(AddBall({}, {std::uint8_t(i), 0, 0}));
    auto drawnAt = [&](float z) {
        for (const auto& ball : balls) ball->GetTransform().SetPosition({0, 0, z});
        Picture();
        return renderer->Statistics();
    };
    EXPECT_EQ(drawnAt(-6).drawCalls, 1);
    // From the camera at z = -10, the balls go from 4 units away to 40, where a coarser mesh must
    // cost less than a quarter as many triangles. At z = -20 they are behind the camera.
    EXPECT_LT(drawnAt(30).triangles * 4, drawnAt(-6).triangles);
    EXPECT_EQ(drawnAt(-20).triangles, 0);
}

TEST_F(RendererTest, OnlyTheLowestQualityHasJaggedEdges) {
    AddBall({}, white);
    for (int level = 0; level < std::ssize(QualitySettings::Names()); ++level) {
        QualitySettings::SetQualityLevel(level);
        const Texture picture = Picture();
        // The scene is pure black and white, so a value in between can only come from smoothing
        // along the ball's edge.
        const bool isSmooth =
            std::ranges::any_of(picture.Pixels(), [](int v) { return v > 20 && v < 235; });
        EXPECT_EQ(isSmooth, level > 0);
    }
}

TEST_F(RendererTest, OverlaysKeepTheirOrderWhileTheirBatchesMerge) {
    const auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, green);
    // A label is a red square of 20 with a textured one of 10 inside it. The curtain is clipped to
    // the first 10 columns, so it covers the first label only in part.
    DrawList label, curtain;
    label.AddRect({0, 0, 20, 20}, {}, red);
    label.SetTexture(texture);
    label.AddRect({5, 5, 10, 10}, {}, white);
    curtain.SetClip(Rect{0, 0, 10, 240});
    curtain.AddRect({0, 0, 320, 240}, {}, blue);
    Rendering::OnDraw() += [&](DrawQueue& queue) {
        // The curtain is added first but must lie on top because of its sorting order: half blue
        // over green at x = 7.
        queue.AddOverlay(curtain, {.alpha = 0.5f, .sortingOrder = 1});
        for (int i = 0; i < 10; ++i) {
            DrawPlacement placement;
            // The fourth column of the transform holds the translation. Labels 20 wide stand 30
            // apart and never overlap, so their parts can be regrouped without changing the
            // picture.
            placement.transform[3].x = 30 * i;
            queue.AddOverlay(label, placement);
        }
    };
    const Texture picture = Picture();
    EXPECT_THAT(picture.GetPixel(7, 10), Shows(Color32{0, 128, 127}));
    EXPECT_THAT(picture.GetPixel(12, 10), Shows(green));
    EXPECT_THAT(picture.GetPixel(272, 10), Shows(red));
    // Ten labels of two rectangles and the curtain would be 21 calls if nothing merged.
    EXPECT_EQ(renderer->Statistics().drawCalls, 3);

    // A texture that is edited after it was drawn has to be uploaded again. The pixel at 280 is in
    // the middle of the last label, which starts at 270.
    texture->SetPixel(0, 0, white);
    EXPECT_THAT(Picture().GetPixel(280, 10), Shows(white));
}

TEST_F(RendererTest, AfterAJumpOfTheCameraDetailCatchesUpAModelAFrameAndNothingIsMissing) {
    for (int i = 0; i < 3; ++i) {
        // The sizes 2.0, 2.1 and 2.2 make three different models, which cannot share a draw call
        // or a mesh.
        Add<MeshRenderer>({i, 0, 100},
                          fmt::format(R"({{"model": {{"shape": "Sphere", "size": 2.{}}}}})", i));
    }
    const auto triangles = [&] {
        renderer->Draw(Screen::Width(), Screen::Height());
        // Three calls in every frame mean that a model waiting for detail is still drawn, in its
        // coarse form.
        EXPECT_EQ(renderer->Statistics().drawCalls, 3);
        return renderer->Statistics().triangles;
    };
    renderer.emplace();
    int before = triangles();
    camera->GetTransform().SetPosition({0, 0, 92});
    for (int frame = 0; frame < 3; ++frame) {
        const int now = triangles();
        // Each of the three frames refines one model, so the count rises each time; the exchange
        // keeps the new count for the next comparison. The fourth frame then finds nothing left to
        // refine.
        EXPECT_GT(now, std::exchange(before, now));
    }
    EXPECT_EQ(triangles(), before);
}

TEST_F(RendererTest, DetailThatTheViewHasLeftIsDroppedAndBuiltTheSameWhenItComesBack) {
    AddBall({}, red);
    // Collects a frame directly to learn which mesh is chosen for the ball. The weak pointer lets
    // the test watch that mesh without keeping it alive.
    const auto drawnMesh = [] {
        FrameContents frame;
        Rendering::Collect(frame, Screen::Size());
        return std::weak_ptr<const Mesh>(*frame.meshes.at(0).mesh);
    };
    const Texture near = Picture();
    const std::weak_ptr<const Mesh> detailed = drawnMesh();
    camera->GetTransform().SetPosition({0, 0, -200});
    Picture();
    const std::weak_ptr<const Mesh> coarse = drawnMesh();
    ASSERT_NE(coarse.lock(), detailed.lock());

    // Unused detail outlives the first 10 seconds but not 25, so a short look away does not cost a
    // rebuild.
    RunFor(10);
    EXPECT_FALSE(detailed.expired());
    RunFor(15);
    EXPECT_TRUE(detailed.expired());
    EXPECT_FALSE(coarse.expired()) << "A model keeps its coarsest level.";

    camera->GetTransform().SetPosition({0, 0, -10});
    // The rebuilt mesh must give the very same bytes, not merely similar ones.
    EXPECT_TRUE(std::ranges::equal(Picture().Pixels(), near.Pixels()));
}

TEST_F(RendererTest, ADistanceFieldEndsSharplyAtItsEdge) {
    // Alpha climbs from 0 to 255 across the texture, which is stretched over 100 pixels, so pixel
    // x has an alpha of about x/100.
    const auto ramp = std::make_shared<Texture>(256, 1, TextureFormat::Alpha8);
    for (int x = 0; x < 256; ++x) ramp->EditPixels()[x] = x;
    auto corner = [](float x, float y) {
        // The last value is the edge, 0.6: pixels below about x = 60 are outside and those above
        // are inside. Checking 58 and 61 leaves no room for a soft slope.
        return DrawVertex{{x * 100, y * 100, 0}, {x, y}, red, 0.6f};
    };
    DrawList list;
    list.SetTexture(ramp, DrawMode::DistanceField);
    list.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    Rendering::OnDraw() += [&](DrawQueue& queue) { queue.AddOverlay(list); };
    const Texture picture = Picture();
    EXPECT_THAT(picture.GetPixel(58, 50), Shows(black));
    EXPECT_THAT(picture.GetPixel(61, 50), Shows(red));
}

TEST_F(RendererTest, PicturesLetGoOfTheirPixelsOnceUploadedAndComeBackTheSame) {
    auto write = [&](const std::string& name, int width, int height, Color32 color) {
        Texture picture(width, height);
        for (int i = 0; i < width * height; ++i) picture.SetPixel(i % width, i / width, color);
        WriteAsset(name + ".png", picture.EncodeToPng());
        return Resources::Load<Sprite>(name);
    };
    // The small ones share a page of the atlas; the large one has a texture to itself.
    std::vector<Ref<Sprite>> shown{write("Small", 20, 20, red), write("Large", 300, 200, green)};
    DrawList list;
    Rendering::OnDraw() += [&](DrawQueue& queue) {
        // The list is built anew for each picture, so sprites added to `shown` later appear and
        // old rectangles do not pile up.
        list.Clear();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            list.SetTexture(shown[i]->GetTexture());
            list.AddRect({i * 100.0f, 0, 50, 50}, shown[i]->Uv(), white);
        }
        queue.AddOverlay(list);
    };
    auto expectShown = [&](std::initializer_list<Color32> colors) {
        const Texture picture = Picture();
        // The squares are 50 wide and 100 apart, so 25 beyond each start is the middle.
        for (int i = 0; const Color32 color : colors)
            EXPECT_THAT(picture.GetPixel(i++ * 100 + 25, 25), Shows(color));
    };
    expectShown({red, green});
    for (const Ref<Sprite>& sprite : shown) EXPECT_FALSE(sprite->GetTexture()->HoldsPixels());

    // Another picture on the same page paints it again, round what was there.
    shown.push_back(write("Other", 30, 10, blue));
    EXPECT_EQ(shown[2]->GetTexture(), shown[0]->GetTexture());
    expectShown({red, green, blue});
    // Uv times the texture's size gives the sprite's centre in texels. Reading it shows that the
    // page again holds the small picture's pixels after the new one was added.
    const Vector2 small = shown[0]->Uv().Center() * shown[0]->GetTexture()->Size();
    EXPECT_EQ(shown[0]->GetTexture()->GetPixel(small.x, small.y), red);

    // A renderer that has never seen them makes them from the files again.
    renderer.reset();
    expectShown({red, green, blue});
}

TEST_F(RendererTest, WorldListsGoBackToFrontAndHideBehindSolidsOnlyWhenAsked) {
    DrawList near, far;
    near.AddRect({-2, -2, 4, 4}, {}, green);
    far.AddRect({-2, -2, 4, 4}, {}, blue);
    DrawPlacement nearPlacement, farPlacement;
    // One unit farther away, but added second: without sorting, blue would be drawn over green.
    farPlacement.transform[3].z = 1;
    Rendering::OnDraw() += [&](DrawQueue& queue) {
        queue.AddWorld(near, nearPlacement);
        queue.AddWorld(far, farPlacement);
    };
    EXPECT_THAT(SeenAt({}), Shows(green));
    AddBall({0, 0, -3}, red);
    EXPECT_THAT(SeenAt({}), Shows(red));
    // The lambda refers to this placement, so the next picture draws the near list without a depth
    // test, over the ball that hid it.
    nearPlacement.depthTest = false;
    EXPECT_THAT(SeenAt({}), Shows(green));
}

TEST_F(RendererTest, PatternsOnBeltsAndLinesMoveForward) {
    Texture halves(64, 4);
    // Columns 0 to 31 are red and 32 to 63 green, so a tile 4 units long is red for its first 2
    // units.
    for (int i = 0; i < 256; ++i) halves.SetPixel(i % 64, i / 64, i % 64 < 32 ? red : green);
    WriteAsset("Halves.png", halves.EncodeToPng());
    // Tiling 0.25 makes a tile 4 units long, the same as the line's tileLength. Both start at x =
    // -4, so a new tile, and with it red, begins at x = 0.
    Add<MeshRenderer>({0, 2, 0}, R"({"model": {"shape": "Box", "size": [8, 1, 0.1]}, "unlit": true,
                                     "sprite": "Halves", "tiling": 0.25, "scrollSpeed": [2, 0]})");
    // The first point is given twice, so the line starts with a stretch of no length, which must
    // not upset its width or pattern.
    const auto line = Add<LineRenderer>({}, R"({"positions": [[-4, 0, 0], [-4, 0, 0], [4, 0, 0]],
        "facing": "Camera", "startWidth": 1, "material": {"sprite": "Halves", "tileLength": 4}})");
    for (float y : {0, 2}) EXPECT_THAT(SeenAt({0.5f, y, 0}), Shows(red));

    RunFor(0.5);
    // A quarter of a 4-unit tile is 1 unit, as far as the belt scrolls at 2 units a second in half
    // a second. Red moves from 0..2 to 1..3, so 0.5 turns green and 2.5 is red.
    line->material.mainTextureOffset.x = -0.25f;
    for (float y : {0, 2}) {
        EXPECT_THAT(SeenAt({0.5f, y, 0}), Shows(green));
        EXPECT_THAT(SeenAt({2.5f, y, 0}), Shows(red));
    }
}

TEST_F(RendererTest, ParticlesFlyOnceAndALoopKeepsToItsLimit) {
    const auto puff = Add<ParticleSystem>({}, R"({"playOnAwake": false, "loop": false, "rate": 0,
        "burst": 5, "duration": 0.1, "lifetime": 2, "speed": 4, "spread": 0, "gravity": 2, "size": 1})");
    const auto fountain = Add<ParticleSystem>({9, 0, 0}, R"({"rate": 1e9, "maxParticles": 7})");
    Step();
    EXPECT_FALSE(puff->IsPlaying());

    puff->Play();
    RunFor(1);
    EXPECT_EQ(puff->ParticleCount(), 5);
    // With no spread the burst stays together, at 4 * 1 - 2 * 1² / 2 = 3 units up after one
    // second.
    EXPECT_THAT(SeenAt({0, 3, 0}), Shows(white));
    // Now 2.1 seconds have passed, longer than the lifetime of 2, and a system that does not loop
    // is finished.
    RunFor(1.1);
    EXPECT_FALSE(puff->IsPlaying());
    // The enormous rate would overflow a system that did not hold to maxParticles.
    EXPECT_EQ(fountain->ParticleCount(), 7);

    fountain->Stop();
    EXPECT_TRUE(RunUntil([&] { return !fountain->IsPlaying(); }, 1.1));
}

TEST_F(RendererTest, ATrailFollowsFadesAndDoesNotBridgeTheTimeItWasOff) {
    const auto trail = Add<TrailRenderer>({-4, 0, 0}, R"({"time": 1, "startWidth": 1, "endWidth": 1,
                                          "startColor": "#ff0000", "endColor": "#ff0000"})");
    auto moveTo = [&](float x) {
        // The steps before and after the move let the trail record both ends of it.
        Step();
        trail->GetTransform().SetPosition({x, 0, 0});
        Step();
    };
    moveTo(4);
    EXPECT_THAT(SeenAt({}), Shows(red));
    // Longer than the trail's time of 1 second, so the whole stretch has faded.
    RunFor(1.1);
    EXPECT_THAT(SeenAt({}), Shows(black));

    trail->SetEnabled(false);
    // The object crosses the origin while the trail is off. Joining the old end to the new place
    // would paint red there.
    moveTo(-4);
    trail->SetEnabled(true);
    Step();
    EXPECT_THAT(SeenAt({}), Shows(black));
}

TEST_F(RendererTest, TheShowcaseHasASkyHazeAndShadows) {
    options.firstScene = "Showcase";
    Restart();
    Step(30);
    // The restart replaced the scene, so the fixture's camera has to be taken from the new one
    // before SeenAt can use it.
    camera = Camera::Main();
    // Screen y counts upward, so 238 of 240 is near the top edge, where the sky is.
    const Color32 sky = Picture().GetPixel(5, 238), lawn = SeenAt({-1, 0, 5.6f});
    EXPECT_GT(sky.b, sky.r + 80);
    EXPECT_THAT(lawn, Shows(Color32{0x82, 0xd4, 0x4f})) << "Level ground shows its own colour.";
    // Far ground must be clearly bluer than the lawn close by, which is the haze.
    EXPECT_GT(SeenAt({5, 0, -200}).b, lawn.b + 80);
    // The same green at least 20 steps darker is ground in shadow.
    EXPECT_LT(SeenAt({-7, 0, -5.5f}).g, lawn.g - 20);
}

} // namespace
} // namespace Engine
