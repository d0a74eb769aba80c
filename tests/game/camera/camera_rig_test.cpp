/*
 * Tests the camera by dragging fingers or the mouse across the screen and measuring how far the
 * view has turned. TurnOfDrag does the measuring, and its figure for a drag from the open sky, 50
 * degrees, is the yardstick for many of the checks. Other tests tip the gravity over to see the
 * view follow, or go to the camera registry directly. A subclass repeats the drags on a desktop
 * platform.
 */
#include "engine/input/input.h"
#include "game/camera/camera_connector.h"
#include "game/character/gardener_test.h"

namespace Game::Scripts {
namespace {

// Where the drags begin, in pixels: one point clear of the controls and one on the movement stick.
constexpr Vector2 openSky{640, 600};
constexpr Vector2 onTheStick{140, 140};

class CameraRigTest : public GardenerTest {
protected:
    static Transform& View() { return Camera::Main()->GetTransform(); }
    static ICameraControllerService& Registry() { return Get<ICameraControllerService>(); }

    /// Degrees that the view turns to the right for a drag of 200 pixels to the right.
    float TurnOfDrag(Vector2 from, int finger = 0) {
        const float before = View().EulerAngles().y;
        TouchDown(from, finger);
        // Ten moves of 20 pixels, as a real drag arrives in pieces. Counting in float is exact
        // here, since the steps are whole numbers.
        for (float x = 20; x <= 200; x += 20) TouchMove(from + Vector2(x, 0), finger);
        TouchUp(from + Vector2(200, 0), finger);
        RunFor(0.5);
        // The shorter way round, with its sign: a turn of 200 degrees comes out as -160.
        return DeltaAngle(before, View().EulerAngles().y);
    }

    static void SetSensitivity(float value) {
        Get<ISettingService>().SetSensitivity(value);
        Get<ISettingService>().SettingUpdate();
    }
};

TEST_F(CameraRigTest, DragsTurnTheViewUnlessTheyBeginOnAControl) {
    ShowTouchControls();
    Step();
    EXPECT_NEAR(TurnOfDrag(openSky), 50, 0.1f);
    EXPECT_NEAR(TurnOfDrag(onTheStick), 0, 0.1f);

    // A finger that rests on the stick must not keep a second one from turning the view.
    TouchDown(onTheStick, 1);
    EXPECT_NEAR(TurnOfDrag(openSky), 50, 0.1f);
    TouchUp(onTheStick, 1);

    // An image over the whole screen counts as a control and takes the drag, until it is moved to
    // the "OverUI" layer.
    GameObject& sheet =
        Spawn(R"({"template": "Prefabs/Kit/ScreenCanvas", "components": {"Image": {}}})");
    EXPECT_NEAR(TurnOfDrag(openSky), 0, 0.1f);
    sheet.SetLayer(Layers::Index("OverUI"));
    EXPECT_NEAR(TurnOfDrag(openSky), 50, 0.1f);
}

TEST_F(CameraRigTest, TheTurnGrowsWithTheSquareOfTheSensitivity) {
    SetSensitivity(0.25f);
    // The turn is 200 degrees times the square of the sensitivity: 200 * 0.25 * 0.25 = 12.5. The
    // usual 50 degrees match a sensitivity of 0.5.
    EXPECT_NEAR(TurnOfDrag(openSky), 12.5f, 0.1f);
    FindObjectOfType<FollowOrbitCamera>()->SetIsCanControl(false);
    EXPECT_NEAR(TurnOfDrag(openSky), 0, 0.1f);
}

TEST_F(CameraRigTest, ASavedSensitivityIsHeldToTheRangeOfTheSetting) {
    // The saved numbers lie outside the range on both sides. 3e38 still fits into a float, but its
    // square would not, so it has to be limited before it is squared.
    const std::pair<const char*, float> rows[] = {
        {"0.001", 2},   // As at 0.1.
        {"3e38", -160}, // As at 1: 200 degrees, which is 160 the other way round.
    };
    for (const auto& [saved, turn] : rows) {
        SCOPED_TRACE(saved);
        // Doubled braces are how fmt writes single ones. The first row gives
        // {"SettingData":{"CameraSensitivity":0.001}}.
        RebootWith(fmt::format(R"({{"SettingData":{{"CameraSensitivity":{}}}}})", saved));
        EnterGarden();
        RunFor(1);
        EXPECT_NEAR(TurnOfDrag(openSky), turn, 0.1f);
    }
}

TEST_F(CameraRigTest, ItTipsOverWithGravityAndThenSitsBehindTheGardener) {
    const Ref<FollowOrbitCamera> follow = FindObjectOfType<FollowOrbitCamera>();
    // Turns the view away from his back, so that the last checks show it really returning there.
    TurnOfDrag(openSky);
    Part<CharacterGravity>().SetGravityType(CharacterGravity::GravityType::Right, 0.5f);
    // Half of the switch's 0.5 seconds, when drags are locked out. The next wait ends just after
    // the switch.
    RunFor(0.25);
    EXPECT_FALSE(follow->IsCanControl());
    RunFor(0.3);
    EXPECT_TRUE(follow->IsCanControl());
    RunFor(2);
    // It may look down over whatever stands behind him, but keeps his up as its own.
    const Vector3 up = character->GetTransform().Up();
    // Gravity pulls towards positive x now, so his up is negative x.
    EXPECT_LT(up.x, -0.99f);
    EXPECT_NEAR(glm::dot(View().Right(), up), 0, 0.01f);
    EXPECT_GT(glm::dot(View().Up(), up), 0.7f);
    // Compares directions along his floor only, as the view may also look down.
    EXPECT_GT(glm::dot(Normalized(ProjectOnPlane(View().Forward(), up)),
                       character->GetTransform().Forward()),
              0.99f);
    EXPECT_FALSE(FindObjectOfType<FreeLookCamera>()->recentering.enabled);
}

TEST_F(CameraRigTest, ActivatingACameraCallsBackAfterTheBlend) {
    const GameObject& overview = Spawn(R"({"position": [0, 30, 0], "components": {
        "VirtualCamera": {}, "BaseVirtualCameraController": {"cameraBase": "@"}}})");
    Step();
    CameraControllers cameras;
    cameras["Follow"] = FindObjectOfType<FollowOrbitCamera>();
    cameras["Overview"] = overview.GetComponent<BaseVirtualCameraController>();
    Registry().RegisterCameras(cameras);

    int arrivals = 0;
    Registry().ActivateCamera("Overview", [&] { ++arrivals; });
    // The blend takes more than half a second and at most a whole one, and the callback must wait
    // for its end.
    RunFor(0.5);
    EXPECT_EQ(arrivals, 0);
    RunFor(0.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(IsNear(View().Position(), {0, 30, 0}));

    EXPECT_THAT([] { Registry().ActivateCamera("Map"); },
                testing::ThrowsMessage<std::invalid_argument>("Камеры с id 'Map' не существует"));
    // The refused id has left the active camera as it was.
    EXPECT_EQ(Registry().ActiveCameraId(), "Overview");
}

TEST_F(CameraRigTest, TheRegistryStartsOverWithEachScene) {
    int ready = 0;
    Registry().OnCameraReady() += [&] { ++ready; };
    const Ref<Camera> first = Registry().GetMainCamera();
    Registry().RegisterBaseCamera(
        Spawn(R"({"components": {"Camera": {}}})").GetComponent<Camera>());
    // Within one scene the first base camera stays, even when another registers.
    EXPECT_EQ(Registry().GetMainCamera(), first);

    Get<ISceneLoaderService>().RestartScene();
    // With no cameras registered the error is another one than for an unknown id. This is the
    // moment between the old scene and the new garden.
    EXPECT_THAT(
        [] { Registry().ActivateCamera("Follow"); },
        testing::ThrowsMessage<std::logic_error>("Список камер пуст. Камеры не зарегистрированы."));
    EnterGarden();
    // The subscription was made before the restart and must have been called just once by now.
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(first);
    EXPECT_EQ(Registry().GetMainCamera(), Camera::Main());
    EXPECT_EQ(Registry().ActiveCameraId(), "Follow");
}

class DesktopCameraRigTest : public CameraRigTest {
protected:
    // The platform has to be set before SetUp boots the game, and a fixture's constructor runs
    // before its SetUp.
    DesktopCameraRigTest() { options.platform = Platform::Linux; }
};

TEST_F(DesktopCameraRigTest, TheMouseTurnsTheViewFromOutsideTheUi) {
    ShowTouchControls();
    Step();
    // The mouse obeys the same rule as a finger: it turns nothing when it begins on a control.
    EXPECT_NEAR(TurnOfDrag(onTheStick, Touch::MouseId), 0, 0.1f);
    EXPECT_NEAR(TurnOfDrag(openSky, Touch::MouseId), 50, 0.1f);
    EXPECT_NEAR(TurnOfDrag(openSky), 50, 0.1f);
}

} // namespace
} // namespace Game::Scripts
