/*
 * Checks controls built in code, click handlers and two components that depend on the screen's
 * shape. Controls are made by CanvasConstructor and tapped like a user would, with results in the
 * shared list calls or a counter. The camera tests set the ScreenState through AddCamera and
 * compare sizes and positions worked out by hand.
 */
#include "engine/device/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "qor/core/core_fixture.h"
#include "qor/gui/alignment.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/gui/click_handlers.h"
#include "qor/gui/smart_aspect_ratio.h"

namespace Qor {
namespace {

class WidgetTest : public CoreTest {
protected:
    // The size of 5 is half the view's height, so the view is 10 units high and 10 * width /
    // height wide.
    static Camera& AddCamera(int width, int height) {
        Static<ScreenState>().width = width;
        Static<ScreenState>().height = height;
        Camera& camera = *GameObject::Create("Camera")->AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;
        return camera;
    }
};

TEST_F(WidgetTest, BuiltControlsAnswerTapsButNotTheirFirstState) {
    CanvasConstructor::CreateSimpleCanvas();
    const CanvasConstructor panel("Panel", CanvasConstructor::CreateSimpleCanvas());
    // Several canvases have been made by now, yet they must share a single event system.
    EXPECT_EQ(FindObjectsOfType<EventSystem>().size(), 1);

    RectTransform& row = CanvasConstructor::AddHorizontal(*panel.baseTran, 70, 100);
    CanvasConstructor::AddButton(row, "Go", Note("go"));
    const auto& toggle = CanvasConstructor::AddToggle(
        row, "Sound", true, [this](auto&, bool on) { calls.push_back(on ? "on" : "off"); });
    Step();
    TapOn("Button");
    TapOn("Toggle");

    // The toggle starts on, and that first state is not reported; the tap turns it off.
    EXPECT_EQ(calls, (Calls{"go", "off"}));
    EXPECT_EQ(toggle.background->GetRectTransform().AnchorMin(), Vector2(0.5f, 0));
}

TEST_F(WidgetTest, ClickBasesRespectTheirControlAndCentreItInPlace) {
    struct Counter : ButtonClickHandler {
        void OnButtonClick() override { ++clicks; }
        int clicks = 0;
    };
    Button& button = CanvasConstructor::AddButton(CanvasConstructor::CreateSimpleCanvas(), "", {});
    RectTransform& rect = button.GetRectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 100});
    const auto counter = button.GetGameObject().AddComponent<Counter>();
    button.GetGameObject().AddComponent<PointerClickHandler>()->OnClick(
        [this](const auto&) { calls.push_back("click"); });
    // The pivot moves to the middle while the rectangle stays in place: 200 / 2 = 100 and 100 / 2
    // = 50.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 50));

    Tap({50, 50});
    button.SetInteractable(false);
    // A disabled button must silence both handlers, so the counter and the list stay at one click.
    Tap({50, 50});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(calls, Calls{"click"});
}

TEST_F(WidgetTest, TheViewIsFittedToTheScreensShape) {
    const float narrow = 1080.0f / 2340;
    // 16:9 keeps 5. The tall screen, 0.4615 wide per unit of height, uses the midpoint to 0.5625,
    // about 0.512, which gives about 5.49. 16:10 grows to about 5.56 to keep the width of 16:9,
    // and 5:4 stays at 5.
    const std::tuple<int, int, float> screens[] = {
        {1280, 720, 5},
        {1080, 2340, 0.5625f * 5 / (narrow + 0.5f * (0.5625f - narrow))},
        {1280, 800, 5 * (16.0f / 9) / 1.6f},
        {1280, 1024, 5}};
    for (const auto& [width, height, size] : screens) {
        Camera& camera = AddCamera(width, height);
        camera.GetGameObject().AddComponent<SmartAspectRatio>();
        EXPECT_NEAR(camera.orthographicSize, size, 1e-4f) << width << "x" << height;
    }
}

TEST_F(WidgetTest, AnAlignedObjectKeepsItsPlaceWhenMadeRelative) {
    AddCamera(1000, 500).GetTransform().SetPosition({1, 2, -10});
    Alignment& pin = *GameObject::Create("Pin")->AddComponent<Alignment>();
    pin.GetTransform().SetPosition({0, 3, 7});
    pin.hAlign = hAlignment::right;
    pin.xOffset = -1;
    pin.SetAlignment();
    // The right edge is 1 + 10 = 11, and the offset of -1 gives 10; y and z are untouched.
    EXPECT_EQ(pin.GetTransform().Position(), Vector3(10, 3, 7));

    // From here the offset scales with the view: -1 of 20 units becomes -0.5 of 10. The new right
    // edge is 1 + 5 = 6, hence 5.5.
    pin.GetRelativePosition();
    Static<ScreenState>().width = 500;
    pin.SetAlignment();
    EXPECT_TRUE(Approximately(pin.GetTransform().Position(), {5.5f, 3, 7}));
}

} // namespace
} // namespace Qor
