/*
 * Sends taps, drags and several fingers at the gallery scene and checks which buttons report a
 * click. The fixture hangs a handler on each button it finds, and the handler appends the button's
 * name to a list. TakeClicks hands that list over and empties it, so a check covers the touches
 * since the last one. CanPress, IsInView and RaycastAll are asked besides, where the reason for a
 * click or its absence matters.
 */
#include "engine/ui/event_system.h"

#include "engine/device/screen.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "gallery_test.h"

namespace Engine {
namespace {

using UiEvents = GalleryTest;

TEST_F(UiEvents, TapsLandOnWhatIsSeenAtAnyScreenSize) {
    for (const auto& [width, height] : {std::pair(1280, 720), {2520, 1080}, {800, 600}}) {
        Static<ScreenState>().width = width;
        Static<ScreenState>().height = height;
        // The new size has to go through a frame first, so that the centres aimed at belong to
        // this screen.
        Step();
        for (const char* name :
             {"Play", "Faded", "TopCell", "Raised", "WorldButton", "CutButton"}) {
            EXPECT_TRUE(CanPress(name)) << name << " at " << width;
            TapOn(name);
            EXPECT_EQ(TakeClicks(), Names{name}) << width;
        }
    }
}

TEST_F(UiEvents, AClickNeedsAnInteractableButtonAndARelease) {
    TapOn("Locked");
    EXPECT_FALSE(CanPress("Locked"));
    // The finger comes up 100 away from where it went down, which must not count as a click.
    DragOn("Play", {0, 100});
    TouchDown(CenterOf("Play"));
    // Switching the system off between press and release drops the press, so the release after
    // switching it on again clicks nothing.
    EventSystem::Current()->SetEnabled(false);
    Get<EventSystem>("Events").SetEnabled(true);
    TouchUp(CenterOf("Play"));
    // The group sits on Controls and not on Play, so the button must heed a group above it.
    FindObject("Controls")->AddComponent<CanvasGroup>()->SetInteractable(false);
    TapOn("Play");
    EXPECT_EQ(TakeClicks(), Names{});
}

TEST_F(UiEvents, SortingDecidesWhatIsOnTop) {
    EXPECT_FALSE(CanPress("Beneath"));
    // Without its own sorting Raised falls back to its place among its siblings, which is below
    // Beneath until it is made the last one.
    Get<Canvas>("Raised").SetOverrideSorting(false);
    EXPECT_TRUE(CanPress("Beneath"));
    Get<Transform>("Raised").SetAsLastSibling();
    EXPECT_FALSE(CanPress("Beneath"));
}

TEST_F(UiEvents, MasksCutOffTapsOnTheScreenAndInTheWorld) {
    EXPECT_FALSE(IsInView("LastCell"));
    Tap(Get<Transform>("LastCell").Position());
    // A point 60 along the button's own x axis, in the part that the mask hides. The visible part
    // does take taps, as the first test shows.
    Tap(*Get<Canvas>("Sign").WorldToScreenPoint(
        Get<Transform>("CutButton").TransformPoint({60, 0, 0})));
    EXPECT_EQ(TakeClicks(), Names{});
}

TEST_F(UiEvents, WindowsCoverTheWorldButTheLookAreaDoesNot) {
    // The image is wholly transparent, and still it stops the tap.
    const Ref<GameObject> cover =
        Make(R"({"components": {"Image": {"color": "#00000000"}, "CanvasGroup": {}}})", "Hud");
    TapOn("WorldButton");
    EXPECT_EQ(TakeClicks(), Names{});

    cover->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_TRUE(CanPress("WorldButton"));

    cover->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    cover->SetLayer(Layers::Index("OverUI"));
    TapOn("WorldButton");
    EXPECT_EQ(TakeClicks(), Names{"WorldButton"});
    // The cover is still the first hit, so its layer changes who gets the press and not what the
    // ray finds.
    const auto hits = EventSystem::Current()->RaycastAll(CenterOf("WorldButton"));
    EXPECT_EQ(hits.at(0).gameObject, cover);
}

TEST_F(UiEvents, TheNearestWorldCanvasWinsUnlessItIsFadedOut) {
    const Vector2 point = CenterOf("WorldButton");
    const Ref<GameObject> far =
        Make(R"({"template": "Ui/Button", "name": "Far", "position": [0, 0, 3],
        "components": {"Canvas": {"renderMode": "WorldSpace"}}})");
    // Three taps at one point give two names: WorldButton while it is nearest, Far once the sign
    // is faded out, and nothing once Far is behind the camera.
    Tap(point);
    Get<CanvasGroup>("SignContent").SetAlpha(0);
    Tap(point);
    far->GetTransform().SetPosition({0, 0, -20}); // Behind the camera.
    Tap(point);
    EXPECT_EQ(TakeClicks(), (Names{"WorldButton", "Far"}));
}

TEST_F(UiEvents, AWorldButtonFollowsAStillFingerButNotATravellingOne) {
    DragOn("WorldButton", {45, 0});
    EXPECT_EQ(TakeClicks(), Names{});

    const Vector2 point = CenterOf("WorldButton");
    TouchDown(point);
    // The button moves while the finger rests. What cancels a press is the finger's travel, as in
    // the drag of 45 above, so this one still clicks.
    Get<Transform>("Sign").SetPosition({-2, -2, 0});
    TouchUp(point);
    EXPECT_EQ(TakeClicks(), Names{"WorldButton"});
}

TEST_F(UiEvents, FingersWorkSideBySide) {
    const Joystick& stick = Get<Joystick>("Stick");
    const Vector2 center = CenterOf("Stick");
    // An offset of 50 reads as 0.5, so the stick is at its limit at 100. The move to 400 below
    // must therefore give a direction of length 1, not 4.
    TouchDown(center + Vector2(50, 0), 3);
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);

    TouchMove(center + Vector2(0, 400), 3);
    TapOn("Play");
    Tap(center - Vector2(50, 0)); // A second finger on the stick is ignored.
    EXPECT_EQ(TakeClicks(), Names{"Play"});
    EXPECT_NEAR(glm::distance(stick.Direction(), Vector2(0, 1)), 0, 1e-4);

    TouchUp(center + Vector2(0, 400), 3);
    EXPECT_EQ(stick.Direction(), Vector2(0));
    EXPECT_EQ(CenterOf("StickKnob"), center);
}

TEST_F(UiEvents, HandlersMayDestroyWhatIsBeingPressed) {
    Get<Button>("Play").onClick += [] {
        Destroy(FindObject("Hud"));
        EventSystem::Current()->SetEnabled(false);
    };
    // Measured beforehand, because Play's handler runs before this finger is lifted and may leave
    // no cell to look up.
    const Vector2 cell = CenterOf("TopCell");
    TouchDown(cell, 1);
    TapOn("Play");
    // This finger went down before the handler destroyed the Hud and switched the system off. Its
    // release must neither click nor touch what is gone.
    TouchUp(cell, 1);
    EXPECT_EQ(TakeClicks(), Names{"Play"});
    EXPECT_FALSE(FindObject("Hud"));
}

} // namespace
} // namespace Engine
