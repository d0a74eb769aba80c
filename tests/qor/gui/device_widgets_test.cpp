/*
 * Checks widgets that react to device state: load progress, the splash movie, the safe area and
 * the network. The tests write to shared state such as ScreenState and Device, run frames with
 * Step or RunFor, and read the resulting objects by name. Most widgets come from JSON given to
 * Spawn. FindObject does not find an inactive object, which is how showing and hiding are tested.
 */
#include "engine/scene/scene_manager.h"
#include "qor/core/core_fixture.h"
#include "qor/core/coroutine_handler.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/gui/safe_area_alignment.h"
#include "qor/gui/safe_area_container.h"
#include "qor/gui/wait_allow_internet.h"
#include "qor/scenes/scene_loader_base.h"
#include "support/near.h"
#include "support/spawn.h"

namespace Qor {

namespace {

class DeviceWidgetsTest : public CoreTest {
protected:
    static void SetNetwork(NetworkReachability network) { Static<Device>().reachability = network; }

    // Runs one second of frames before handing back the handle, so a dialog has had time to open
    // and a wait that ends early already reads as false. An empty predicate puts no condition on
    // the wait.
    Coroutine StartWaiting(WaitAllowInternet::Predicate stillWanted = {},
                           WaitAllowInternet::Predicate withDialog = {}) {
        const Coroutine wait = CoroutineHandler::Start(
            NetworkReachabilityHandler::WaitAllowLoading(stillWanted, withDialog));
        RunFor(1);
        return wait;
    }
};

TEST_F(DeviceWidgetsTest, LoadingWidgetsStartEmptyAndFollowTheProgressWhileEnabled) {
    GameObject& root = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Fill", "components": {"Image": {}, "LoadingIndicator": {}}},
        {"name": "Percent", "components": {"Text": {"text": "?"}, "LoadingPercent": {}}},
        {"name": "Bar", "components": {"LoadingProgressRect": {}}}]})");
    // The objects are looked up here, while active, and captured, so the lambda can still read
    // them after the root is switched off.
    const auto shown = [fill = FindObject("Fill"), label = FindObject("Percent"),
                        bar = FindObject("Bar")] {
        return std::tuple(fill->GetComponent<Image>()->FillAmount(),
                          label->GetComponent<Text>()->GetText(),
                          RectTransform::Of(*bar).AnchorMax());
    };
    EXPECT_EQ(shown(), std::tuple(0, "", Vector2(0, 1)));
    SceneLoaderBase::ChangeLoadProgress(0.5f);
    // Once disabled, the widgets must miss the 0.75 that follows and keep showing 0.5.
    root.SetActive(false);
    SceneLoaderBase::ChangeLoadProgress(0.75f);
    EXPECT_EQ(shown(), std::tuple(0.5f, "50.0%", Vector2(0.5f, 1)));
}

TEST_F(DeviceWidgetsTest, TheSplashMovieIsAskedForOnlyWhenThereIsOne) {
    EXPECT_EQ(Logged("movie"), 0);
    RestartWithSettings(R"("splash_video_path": "intro.mp4")");
    EXPECT_EQ(Logged("intro.mp4"), 1);
}

TEST_F(DeviceWidgetsTest, AContainerFollowsTheSafeAreaOnceTheScreenHasASize) {
    ScreenState& screen = Static<ScreenState>();
    screen = {.width = 0, .height = 0, .safeArea = Rect{100, 100, 800, 2200}};
    RectTransform& rect = RectTransform::Of(
        Spawn(R"({"components": {"RectTransform": {}, "SafeAreaContainer": {"ignoreY": true}}})"));
    // With a size of 0 x 0 there is nothing to divide the safe area by. The container has to live
    // through these frames and still pick up the size later.
    Step(3);
    screen.width = 1000;
    screen.height = 2400;
    Step(2);
    // Rect holds x, y, width and height: 100 / 1000 = 0.1 and (100 + 800) / 1000 = 0.9. With
    // ignoreY the vertical anchors stay 0 and 1 despite the margins.
    EXPECT_EQ(Vector4(rect.AnchorMin(), rect.AnchorMax()), Vector4(0.1f, 0, 0.9f, 1));

    screen.safeArea = Rect{250, 0, 750, 2400};
    Step();
    EXPECT_EQ(rect.AnchorMin().x, 0.25f);

    Spawn(R"({"name": "Bare", "components": {"SafeAreaContainer": {}}})");
    Step();
    ExpectError("Bare has no RectTransform");
}

TEST_F(DeviceWidgetsTest, ObjectsAlignToTheSafeAreaOrTheWholeView) {
    Static<ScreenState>() = {.width = 1000, .height = 500, .safeArea = Rect{100, 0, 900, 450}};
    const GameObject& early = Spawn(
        R"({"position": [7, 2, 3], "components": {"SafeAreaAlignment": {"hAlign": "left"}}})");
    EXPECT_EQ(early.GetTransform().Position(), Vector3(7, 2, 3)) << "without a camera";
    // The view is 20 units wide and 10 high around x = 1, so it spans x from -9 to 11 and y from
    // -5 to 5. The safe area covers x from -7 to 11 and y from -5 to 4.
    const GameObject& camera =
        Spawn(R"({"position": [1, 0, -10], "components": {"Camera": {"orthographic": true}}})");
    // The first case gives x = -7 + 0.5 and y = 4. The second centres x between -7 and 11, at 2,
    // and its yOffset has no effect without a vAlign. The third takes the left edge of the whole
    // view, -9.
    const std::pair<const char*, Vector3> cases[] = {
        {R"("hAlign": "left", "vAlign": "top", "xOffset": 0.5)", {-6.5f, 4, 3}},
        {R"("hAlign": "center", "yOffset": 9, "awakeApply": false)", {2, 2, 3}},
        {R"("hAlign": "left", "vAlign": "center", "relativeSafeArea": false)", {-9, 0, 3}},
        {R"("hAlign": "right", "vAlign": "bottom", "yOffset": 1)", {11, -4, 3}}};
    for (const auto& [fields, expected] : cases) {
        const GameObject& object = Spawn(fmt::format(
            R"({{"position": [7, 2, 3], "components": {{"SafeAreaAlignment": {{{}}}}}}})", fields));
        Step();
        EXPECT_TRUE(IsNear(object.GetTransform().Position(), expected)) << fields;
    }
    // x = 10 lies 1 left of the right edge at 11, hence -1; an axis set to none yields 0.
    EXPECT_EQ(SafeAreaAlignment::CalculateOffsetForPosition(
                  {10, 2, 0}, *camera.GetComponent<Camera>(), SafeAreaAlignment::hAlignment::right,
                  SafeAreaAlignment::vAlignment::none),
              Vector2(-1, 0));
}

TEST_F(DeviceWidgetsTest, ThePlugIsUpWhileThereIsNoNetwork) {
    Spawn(
        R"({"children": [{"name": "Plug"}], "components": {"NoInternetPlug": {"plug": "@Plug"}}})");
    EXPECT_FALSE(FindObject("Plug"));
    SetNetwork(NetworkReachability::NotReachable);
    RunFor(1.1);
    EXPECT_TRUE(FindObject("Plug"));
    SetNetwork(NetworkReachability::MobileData);
    RunFor(1.1);
    EXPECT_FALSE(FindObject("Plug"));
}

TEST_F(DeviceWidgetsTest, TheNetworkDialogFitsTheNetworkAndThePlayersChoice) {
    SetNetwork(NetworkReachability::MobileData);
    EXPECT_FALSE(StartWaiting());

    WaitAllowInternet::SetUseWiFiOnly(true);
    SetNetwork(NetworkReachability::NotReachable);
    Coroutine wait = StartWaiting();
    EXPECT_EQ(TextOf("Message"), "Waiting for network connection");
    SetNetwork(NetworkReachability::MobileData);
    RunFor(1);
    EXPECT_EQ(TextOf("Message"), "Recommended to use WiFi only");
    TapOn("Accept");
    RunFor(1);
    // Accept closes the dialog but not the wait, which goes on until the network is LocalNetwork.
    EXPECT_TRUE(wait);
    EXPECT_FALSE(FindObject("Message"));
    SetNetwork(NetworkReachability::LocalNetwork);
    Step();
    EXPECT_FALSE(wait);

    SetNetwork(NetworkReachability::MobileData);
    wait = StartWaiting();
    // Cancel ends the wait while still on mobile data, and it also clears the WiFi-only choice.
    TapOn("Cancel");
    EXPECT_FALSE(wait);
    EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
}

TEST_F(DeviceWidgetsTest, TheCallerMayHideOrEndTheWaitForTheNetwork) {
    SetNetwork(NetworkReachability::NotReachable);
    bool wanted = true, withDialog = false;
    // The lambdas refer to the two locals, so flipping a flag changes what the running wait sees
    // at its next check.
    const Coroutine wait = StartWaiting([&] { return wanted; }, [&] { return withDialog; });
    EXPECT_FALSE(FindObject("Message"));
    withDialog = true;
    Step();
    EXPECT_TRUE(FindObject("Message"));
    wanted = false;
    RunFor(1);
    EXPECT_FALSE(wait);
    EXPECT_FALSE(FindObject("Message"));
}

} // namespace

} // namespace Qor
