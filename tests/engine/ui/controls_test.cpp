/*
 * Operates the gallery's controls the way a player would, through touches, wheel and keys, and
 * checks the values, events and positions that result. Input is queued or sent to the host and
 * takes effect when the engine steps, so the helpers step before a test looks. The last part does
 * the same for an overlay that is described anew on each pass and keeps its state in the
 * component.
 */
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "gallery_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class UiControls : public GalleryTest {
protected:
    // Grows as the list moves towards its end: 0 at the top, scrollRange at the bottom.
    static float Scrolled() { return Get<RectTransform>("Cells").AnchoredPosition().y; }

    void Type(std::string_view keys) {
        Static<InputState>().QueueText(keys);
        Step();
    }

    /// Five rows of 110 with gaps of 10, in a viewport of 280.
    static constexpr float scrollRange = 310;
};

TEST_F(UiControls, AToggleGroupKeepsExactlyOneOn) {
    std::vector<bool> changes;
    Get<Toggle>("First").onValueChanged += [&](bool isOn) { changes.push_back(isOn); };
    TapOn("First");
    TapOn("Second");
    // Tapping the toggle that is already on neither turns it off nor reports anything. The one
    // event comes when the second toggle takes over.
    EXPECT_THAT(changes, ElementsAre(false));
    EXPECT_FALSE(Get<Graphic>("First/On").IsEnabled());
    EXPECT_TRUE(Get<Graphic>("Second/On").IsEnabled());

    // Outside a group, a second tap does turn a toggle off.
    TapOn("Single");
    EXPECT_TRUE(Get<Toggle>("Single").IsOn());
    TapOn("Single");
    EXPECT_FALSE(Get<Toggle>("Single").IsOn());
}

TEST_F(UiControls, ASliderReportsEachStepOnceAndStopsAtItsEnd) {
    std::vector<float> values;
    Get<Slider>("Volume").onValueChanged += [&](float value) { values.push_back(value); };
    // The finger travels farther than the slider needs, yet the last value, 10, is reported just
    // once.
    DragOn("Volume", {300, 0});
    EXPECT_THAT(values, ElementsAre(5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Get<RectTransform>("Fill").Size(), Get<RectTransform>("Volume").Size());
}

TEST_F(UiControls, DraggingAListScrollsItAndClicksNothing) {
    // Five pixels still count as a tap: the cell is clicked and the list stays put.
    DragOn("MiddleCell", {0, 5});
    EXPECT_EQ(TakeClicks(), Names{"MiddleCell"});
    EXPECT_EQ(Scrolled(), 0);

    DragOn("MiddleCell", {0, 120});
    RunFor(1);
    EXPECT_EQ(TakeClicks(), Names{});
    // The list may trail the finger's 120 pixels a little, because the start of a drag goes into
    // telling it from a tap.
    EXPECT_NEAR(Scrolled(), 110, 10);
}

TEST_F(UiControls, AFlungListCoastsAndSpringsBackToItsEnd) {
    // The last argument lets go while the finger is still moving. The list then coasts past its
    // end by more than 5 before it springs back.
    DragOn("MiddleCell", {0, 200}, true);
    EXPECT_LT(Scrolled(), 220);
    EXPECT_TRUE(RunUntil([] { return Scrolled() > scrollRange + 5; }, 1));
    RunFor(2);
    EXPECT_NEAR(Scrolled(), scrollRange, 0.1);
    EXPECT_TRUE(CanPress("LastCell"));
}

TEST_F(UiControls, TheWheelAndTheBarScrollTooAndTheBarHidesWhenAllFits) {
    // The wheel scrolls what lies under the pointer, so the pointer has to be over the list first.
    // Two notches move it by 160.
    GetHost().SetPointer(Touch::MouseId, PointerAction::Move, CenterOf("TopCell"));
    Static<InputState>().QueueWheel({0, -2});
    Step();
    EXPECT_EQ(Scrolled(), 160);

    DragOn("Thumb", {0, -300});
    EXPECT_NEAR(Scrolled(), scrollRange, 0.01);
    // The bar's value runs against the scrolling: 0 is the end of the list.
    EXPECT_EQ(Get<Scrollbar>("Scrollbar").Value(), 0);

    // Destroy waits for the step to end, so the span of children stays valid throughout the loop.
    for (Transform* cell : Get<Transform>("Cells").Children().subspan(3))
        Destroy(cell->GetGameObject());
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.1);
    EXPECT_FALSE(IsInView("Scrollbar"));
}

TEST_F(UiControls, AFieldTakesKeysFromATapUntilEnter) {
    InputField& field = Get<InputField>("Field");
    Names edits;
    field.onEndEdit += [&](const std::string& text) { edits.push_back(text); };
    // No field has been tapped yet, so these keys go nowhere.
    Type("lost");
    TapOn("Field");
    // Backspace removes the last letter, "o" makes it "Zoo", and Enter ends the edit. What follows
    // Enter in the same batch is dropped too.
    Type("\bo\nlost");
    Type("lost");
    EXPECT_EQ(edits, Names{"Zoo"});

    field.SetText("");
    field.SetContentType(InputField::ContentType::Pin);
    TapOn("Field");
    // A pin keeps digits only. The Cyrillic letter takes two bytes in UTF-8 and must vanish as a
    // whole.
    Type("1aя2");
    // Tapping elsewhere ends the edit; the text stays "12" while the screen shows stars.
    TapOn("Play");
    EXPECT_EQ(field.GetText(), "12");
    EXPECT_EQ(TextOf("Field"), "**");
}

TEST_F(UiControls, AFloatingStickComesToTheFingerAndLetsGoWhenHidden) {
    const Ref<GameObject> area = Make(R"({
        "components": {"Image": {}, "Joystick": {"handle": "@Grip", "floating": true}},
        "children": [{"name": "Base", "components": {"RectTransform": {"size": 200}},
                      "children": [{"name": "Grip", "components": {"RectTransform": {}}}]}]})",
                                      "Hud");
    const Joystick& stick = *area->GetComponent<Joystick>();
    TouchDown({300, 200});
    TouchMove({250, 200});
    EXPECT_EQ(CenterOf("Base"), Vector2(300, 200));
    // The base is 200 wide, so its radius is 100, and 50 pixels to the left make -0.5.
    EXPECT_EQ(stick.Direction(), Vector2(-0.5f, 0));

    // Hiding the stick releases its finger. Later moves of that same finger no longer count, and
    // the base is back at its resting place.
    area->SetActive(false);
    area->SetActive(true);
    TouchMove({200, 200});
    EXPECT_EQ(stick.Direction(), Vector2(0));
    EXPECT_EQ(CenterOf("Base"), Vector2(640, 360));
}

class Panel : public Component, public IGuiOverlay {
public:
    // Each control takes the current value and returns the new one, so the fields carry the state
    // from one pass to the next.
    void OnGui(Gui& gui) override {
        gui.fontSize = 20;
        isOpen = gui.Toggle({500, 300, 100, 40}, isOpen, "Hide");
        speed = gui.HorizontalSlider({620, 300, 220, 40}, speed, 0, 6);
        // The content is 300 high in a view of 100, so the scroll can reach 200.
        scroll = gui.BeginScrollView({500, 360, 340, 100}, scroll, {0, 0, 340, 300});
        gui.Label({0, 0, 340, 200}, "One\n<color=red>Two</color>\nThree\nFour\nFive\nSix");
        clicks += gui.Button({0, 260, 340, 40}, "Last");
        gui.EndScrollView();
    }

    bool isOpen = false;
    float speed = 0;
    Vector2 scroll{0};
    int clicks = 0;
};

TEST_F(UiControls, TheOverlayAnswersEachTapOnceWhetherOrNotItIsDrawn) {
    const Ref<Panel> panel = GameObject::Create("Panel")->AddComponent<Panel>();
    TouchDown(Gui::FlipY({510, 310}));
    GetHost().SetPointer(0, PointerAction::Up, Gui::FlipY({510, 310}));
    // Press and release are both over before the first drawn step. Drawing twice must still flip
    // the toggle only once.
    StepDrawn(2);
    EXPECT_TRUE(panel->isOpen);
    // 730 is the middle of a slider that starts at 620 and is 220 wide, hence 3 out of 6.
    Tap(Gui::FlipY({730, 320}));
    EXPECT_FLOAT_EQ(panel->speed, 3);

    Tap(Gui::FlipY({600, 640})); // Where the last button would be without the scroll view.
    TouchDown(Gui::FlipY({600, 450}));
    // The finger moves by 350, but the scroll stops at 200. The button, at 620 to 660 before, now
    // lies at 420 to 460, where the next tap hits it.
    TouchUp(Gui::FlipY({600, 100}));
    EXPECT_EQ(panel->scroll, Vector2(0, 200));
    Tap(Gui::FlipY({600, 450}));
    // A disabled panel no longer takes part, so the final tap adds no click.
    panel->SetEnabled(false);
    Tap(Gui::FlipY({600, 450}));
    EXPECT_EQ(panel->clicks, 1);
}

} // namespace
} // namespace Engine
