/*
 * Shows the kit's prefabs and taps them at points computed from their rectangles, then checks
 * clicks, toggle, slider and scroll values. Show instantiates a template and runs a frame, which
 * has to come before PointOn, since that reads the finished layout.
 */
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class KitTest : public EngineTest {
protected:
    void Show(std::string_view path) {
        Instantiate(*Resources::Load<Template>(path));
        Step();
    }

    /// The screen point at this share of an object's rectangle.
    static Vector2 PointOn(std::string_view path, Vector2 share = Vector2(0.5f)) {
        const RectTransform& rect = RectTransform::Of(*FindObject(path));
        // A share of {0, 0} is the lower left corner and {1, 1} the upper right. In a rectangle
        // from (-100, -10) of size 200 by 20, {0.01, 0.9} gives (-98, 8).
        const Vector2 local = rect.GetRect().Min() + rect.Size() * share;
        // World x and y are used as screen coordinates, so this suits canvases laid out in screen
        // pixels, not ones standing in the world.
        return Vector2(rect.GetTransform().TransformPoint({local, 0}));
    }

    template <class T>
    static Ref<T> Find(std::string_view name) {
        return FindObject(name)->GetComponent<T>();
    }
};

TEST_F(KitTest, TheControlsAnswerToAFinger) {
    Show("Prefabs/KitGallery");
    int clicks = 0;
    for (std::string_view name : {"Equip", "PriceButton", "IconButton", "Close"}) {
        const Ref<Button> button = Find<Button>(name);
        button->onClick += {button.Get(), [&] { ++clicks; }};
        Tap(PointOn(name));
    }
    EXPECT_EQ(clicks, 4);

    Tap(PointOn("Toggle"));
    EXPECT_TRUE(Find<Toggle>("Toggle")->IsOn());
    // One hundredth from the left end must give exactly 0, not 0.01.
    Tap(PointOn("Slider", {0.01f, 0.9f}));
    EXPECT_EQ(Find<Slider>("Slider")->Value(), 0);
    // Near the lower end of the bar, which stands for the bottom of the content, position 0.
    Tap(PointOn("Scrollbar", {0.5f, 0.01f}));
    EXPECT_NEAR(Find<ScrollRect>("ScrollView")->NormalizedPosition(Vertical), 0, 0.01f);
}

TEST_F(KitTest, AWindowStopsTapsOnWhatLiesBehindIt) {
    WriteAsset("Hud.json", R"({"template": "Prefabs/Kit/ScreenCanvas", "overrides": {"SafeArea": {
        "children": [{"template": "Prefabs/Kit/ButtonBlue", "name": "Behind",
                      "components": {"RectTransform": {"anchor": "bottom-left", "size": 60}}}]}}})");
    Show("Prefabs/KitGallery");
    // The Hud is made after the window, so being newer must not win it the tap.
    Show("Hud");
    int clicks = 0;
    const Ref<Button> behind = Find<Button>("Behind");
    behind->onClick += {behind.Get(), [&] { ++clicks; }};
    Tap(PointOn("Behind"));
    EXPECT_EQ(clicks, 0);

    // The same tap now arrives, which shows that the backdrop had stopped it and that the button
    // was within reach of the point.
    FindObject("Backdrop")->SetActive(false);
    Tap(PointOn("Behind"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Engine
