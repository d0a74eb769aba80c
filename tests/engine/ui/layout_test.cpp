/*
 * Checks where the layout code puts rectangles, by comparing whole pixel areas with numbers worked
 * out by hand. Area turns a transform's rectangle into screen bounds and ChildAreas does so for
 * each child in sibling order. MakeBox builds a parent of known size for the layout group tests,
 * while the others change the gallery scene itself. A change needs a frame, or an explicit
 * rebuild, before its result is read.
 */
#include "engine/ui/layout.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_geometry.h"
#include "gallery_test.h"

namespace Engine {

// GoogleTest finds this through the namespace of Rect, so it has to stay outside the unnamed
// namespace.
void PrintTo(Rect rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.x, rect.y, rect.width, rect.height);
}

namespace {

using testing::ElementsAre;

class UiLayout : public GalleryTest {
protected:
    /// In whole pixels.
    static Rect Area(const Transform& object) {
        const Rect rect = object.GetComponent<RectTransform>()->GetRect();
        const Rect area = BoundsOf(Corners(rect, object.LocalToWorld()));
        // Rounded so that areas can be compared exactly in spite of small float errors.
        return MakeRect(glm::round(area.Min()), glm::round(area.Size()));
    }

    static std::vector<Rect> ChildAreas(const GameObject& parent) {
        std::vector<Rect> areas;
        for (const Transform* child : parent.GetTransform().Children())
            areas.push_back(Area(*child));
        return areas;
    }

    /// A rectangle of 400 by 100 in the screen's lower left corner.
    Ref<GameObject> MakeBox(std::string_view components, std::string_view children) {
        // Doubled braces come out as single ones. The components are followed by a comma, so they
        // must not be empty, and the children go in without their square brackets.
        return Make(fmt::format(R"({{"components": {{{}, "RectTransform": {{"anchor": "bottom-left",
            "size": [400, 100]}}}}, "children": [{}]}})",
                                components, children),
                    "Hud");
    }
};

TEST_F(UiLayout, AnchorsPivotsAndMarginsPlaceARectangle) {
    // The screen is 1280 by 720. Margins run left, bottom, right, top: [1, 2, 3, 4] leaves 1280 -
    // 1 - 3 = 1276 by 720 - 2 - 4 = 714. A named anchor sets the pivot too, so top-right with -10
    // and a width of 50 starts at 1280 - 10 - 50 = 1220. In the last case the anchors span x 320
    // to 640, and a size of -20 takes 10 off each side: 330 and 300 wide.
    const std::pair<std::string_view, Rect> cases[] = {
        {"", {590, 310, 100, 100}},
        {R"("anchor": "top-right", "position": [-10, -20], "size": [50, 30])", {1220, 670, 50, 30}},
        {R"("anchor": "left", "pivot": [1, 0], "position": [200, 0])", {100, 360, 100, 100}},
        {R"("anchor": "stretch", "margin": [1, 2, 3, 4])", {1, 2, 1276, 714}},
        {R"("anchor": "stretch-top", "size": [0, 60], "margin": [40, 0])", {40, 660, 1200, 60}},
        {R"("anchor": [0.25, 0, 0.5, 0.5], "size": [-20, 0])", {330, 0, 300, 360}},
    };
    for (const auto& [fields, area] : cases) {
        const auto json = fmt::format(R"({{"components": {{"RectTransform": {{{}}}}}}})", fields);
        EXPECT_EQ(Area(Make(json, "Hud")->GetTransform()), area) << fields;
    }
    ExpectError("\"middle\" names no anchor");
    Make(R"({"components": {"RectTransform": {"anchor": "middle"}}})", "Hud");
}

TEST_F(UiLayout, FollowsTheScreenAndItsSafeArea) {
    // The height is twice 720 and the width more than twice 1280, and the smaller ratio sets the
    // scale of 2. The stick, 200 wide at scale 1, becomes 400. Its left edge lies 40 * 2 = 80
    // beyond the safe area's 100, at 180.
    Static<ScreenState>() = {.width = 3000, .height = 1440, .safeArea = Rect{100, 0, 2900, 1440}};
    Step();
    EXPECT_EQ(Get<Canvas>("Raised").ScaleFactor(), 2);
    EXPECT_EQ(Area(Get<Transform>("Stick")), (Rect{180, 80, 400, 400}));

    // A frame without any screen area must leave nothing behind that spoils the layout once the
    // size is back.
    Static<ScreenState>() = {.width = 0, .height = 0};
    Step();
    Static<ScreenState>() = {};
    RunFor(1);
    EXPECT_EQ(Area(Get<Transform>("TopCell")), (Rect{870, 580, 110, 110}));
}

TEST_F(UiLayout, KeepsAMoveOfTheTransformAndItsValuesUnderANewParent) {
    Transform& stick = Get<Transform>("Stick");
    // The move has to be taken over into the anchored values, or the layout for the new width
    // would put the stick back.
    stick.SetPosition({100, 50, 0});
    Static<ScreenState>().width = 2000;
    Step();
    EXPECT_EQ(Area(stick), (Rect{100, 50, 200, 200}));

    Get<RectTransform>("Stick").SetAnchoredPosition({10, 0});
    // With false the anchored values are kept, not the place on the screen. The stick lands 10 to
    // the right of the List's left edge at 1580.
    stick.SetParent(Get<Transform>("List"), false);
    EXPECT_EQ(Area(stick), (Rect{1590, 400, 200, 200}));
}

TEST_F(UiLayout, ARowSharesOutItsRoom) {
    constexpr std::string_view children = R"(
        {"components": {"RectTransform": {"size": [60, 40]},
                        "LayoutElement": {"min": [20, 0], "preferred": [100, 30]}}},
        {"components": {"RectTransform": {"size": [80, 20]},
                        "LayoutElement": {"preferred": [200, 500], "flexible": [3, 0]}}})";
    // With padding 5 and spacing 10 there is room for 380. The preferred 100 + 200 leave 80 over,
    // shared 1 to 3: 120 and 260. With Preferred the first child has no share, so the second takes
    // all 100 left over, and its height of 500 is cut to 100. A right padding of 240 leaves 160,
    // halfway from the minimum total of 20 to the preferred 300, so each child is halfway too: 60
    // and 100. Own keeps 60 and 80, centred from (400 - 140) / 2 = 130.
    const std::pair<std::string_view, std::vector<Rect>> cases[] = {
        {R"("padding": 5, "spacing": 10)", {{5, 5, 120, 90}, {135, 5, 260, 90}}},
        {R"("childWidth": "Preferred", "childHeight": "Preferred")",
         {{0, 70, 100, 30}, {100, 0, 300, 100}}},
        {R"("padding": [0, 0, 240, 0])", {{0, 0, 60, 100}, {60, 0, 100, 100}}},
        {R"("childWidth": "Own", "childHeight": "Own", "childAlignment": "LowerCenter")",
         {{130, 0, 60, 40}, {190, 0, 80, 20}}},
    };
    for (const auto& [fields, areas] : cases) {
        const auto row =
            MakeBox(fmt::format(R"("HorizontalLayoutGroup": {{{}}})", fields), children);
        EXPECT_EQ(ChildAreas(*row), areas) << fields;
    }
}

TEST_F(UiLayout, AFittedColumnFollowsItsContentWithinTheFrame) {
    // Both heights are read before anything changes, as the test compares differences and not
    // fixed font sizes.
    const float height = Get<RectTransform>("Controls").Size().y;
    const float line = Get<RectTransform>("Caption").Size().y;
    Get<Text>("Caption").SetText("Short");
    FindObject("Field")->SetActive(false);
    Step();
    const float saved = line - Get<RectTransform>("Caption").Size().y;
    EXPECT_GT(saved, 20);
    // Besides what the shorter caption saves, hiding Field must take 52 + 14 = 66 off the column.
    EXPECT_NEAR(Get<RectTransform>("Controls").Size().y, height - saved - 52 - 14, 0.01);
}

TEST_F(UiLayout, ARebuildLeavesOutChildrenThatAreAboutToGo) {
    const Rect first = Area(Get<Transform>("TopCell"));
    // Destroyed cells stay in the list of children for now, which is why the loop can walk it and
    // why the rebuild has to skip them.
    for (Transform* cell : Get<Transform>("Cells").Children()) Destroy(cell->GetGameObject());
    const auto fresh = Instantiate(*Resources::Load<Template>("Ui/Cell"), Get<Transform>("Cells"));
    // No frame runs in between, so the old cells are still there. Were they counted, the fresh
    // cell would not get the first place.
    Layout::Rebuild(Get<RectTransform>("Cells"));
    EXPECT_EQ(Area(fresh->GetTransform()), first);
    EXPECT_EQ(Get<RectTransform>("Cells").Size().y, 110);
}

// A grid that adjusts its own result: after each of the two base passes it moves the last cell and
// counts the pass.
class ShiftedGrid : public GridLayoutGroup {
public:
    int passes = 0;

private:
    void SetLayoutHorizontal() override {
        GridLayoutGroup::SetLayoutHorizontal();
        Shift();
    }
    void SetLayoutVertical() override {
        GridLayoutGroup::SetLayoutVertical();
        Shift();
    }
    void Shift() {
        ++passes;
        // RectChildren holds the children that take part in the layout, so this is the box's
        // fourth child and not the ignored third. The list must not be empty.
        Transform& last = RectChildren().back()->GetTransform();
        // Both passes add 50, yet the cell ends at x 50 and not 100, since the base's vertical
        // pass places it anew.
        last.SetLocalPosition(last.LocalPosition() + Vector3(50, 0, 0));
    }
};

TEST_F(UiLayout, AGridsPassesCanBeAdjustedAndRunOnlyAfterAChange) {
    const auto box = MakeBox(R"("Image": {})", R"({"template": "Ui/Cell"}, {"template": "Ui/Cell"},
        {"components": {"LayoutElement": {"ignoreLayout": true}}}, {"template": "Ui/Cell"})");
    const Ref<ShiftedGrid> grid = box->AddComponent<ShiftedGrid>();
    // Two cells of 100 fit into 250, so the third starts a second row.
    box->GetComponent<RectTransform>()->SetSizeDelta({250, 200});
    Step(5);
    EXPECT_THAT(ChildAreas(*box), ElementsAre(Rect{0, 100, 100, 100}, Rect{100, 100, 100, 100},
                                              Rect{0, 0, 250, 200}, Rect{50, 0, 100, 100}));
    // One horizontal and one vertical pass in five frames. Moving a child inside a pass must not
    // ask for another layout.
    EXPECT_EQ(grid->passes, 2);
}

} // namespace
} // namespace Engine
