/*
 * Checks what canvases draw, both as pixels on a captured screen and as vertices in a draw queue.
 * The pixel tests change a widget and compare colours at chosen points. The others count vertices
 * or mesh builds to show that hidden, unchanged or masked graphics cost no work.
 */
#include "engine/ui/canvas.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gallery_test.h"

namespace Engine {
namespace {

// Counts how often its mesh is asked for, and still adds a rectangle so that there is something to
// draw.
class CountingGraphic : public Graphic {
public:
    int builds = 0;

private:
    void BuildMesh(DrawList& mesh) override {
        ++builds;
        mesh.AddRect(GetRectTransform().GetRect(), {}, {});
    }
};

class UiDrawing : public GalleryTest {
protected:
    // Draws the canvas into a queue of its own, without touching the screen, and looks at the
    // first entry only. Nothing drawn counts as 0.
    static size_t VertexCount(std::string_view canvas) {
        DrawQueue queue;
        Get<Canvas>(canvas).Draw(queue);
        const auto entries = queue.World().empty() ? queue.Overlays() : queue.World();
        return entries.empty() ? 0 : entries[0].list->Vertices().size();
    }

    /// The red of the screen at each point.
    std::vector<int> Reds(std::initializer_list<glm::ivec2> points) {
        const Texture picture = GetHost().Capture();
        std::vector<int> reds;
        for (const glm::ivec2& point : points) reds.push_back(picture.GetPixel(point.x, point.y).r);
        return reds;
    }
};

TEST_F(UiDrawing, FillsMasksAndFadesReachTheScreen) {
    Make(
        R"({"components": {"Image": {"color": "#000000"}, "Canvas": {"sortingOrder": 9}}, "children": [
        {"name": "Window", "components": {"RectTransform": {"anchor": "bottom-left", "size": [200, 150]},
                                          "CanvasGroup": {}, "Mask": {}},
         "children": [{"name": "Dial", "components": {
             "RectTransform": {"anchor": "bottom-left", "size": 200},
             "Image": {"fillMethod": "Radial", "fillAmount": 0.375}}}]}]})");
    // The fill of 0.375 is 135 degrees clockwise from the top, around (100, 100). (190, 20) lies
    // at about 132 degrees and is filled; (170, 10), at about 142, is not. (190, 160) lies above
    // the mask's height of 150.
    const std::initializer_list<glm::ivec2> points = {
        {190, 140}, {190, 160}, {190, 20}, {170, 10}, {50, 120}};
    EXPECT_EQ(Reds(points), (std::vector{255, 0, 255, 0, 0}));

    // A horizontal fill covers 0.375 * 200 = 75 columns, which leaves only the point at x = 50.
    // Alpha 0.4 over black gives 0.4 * 255 = 102.
    Get<Image>("Dial").SetFillMethod(FillMethod::Horizontal);
    Get<CanvasGroup>("Window").SetAlpha(0.4f);
    EXPECT_EQ(Reds(points), (std::vector{0, 0, 0, 0, 102}));
}

TEST_F(UiDrawing, APressedButtonSinksAndComesBackToRest) {
    // Three pixels inside the left edge, where even a slight shrinking of the button changes the
    // colour.
    const glm::ivec2 edge =
        CenterOf("Play") - Vector2(Get<RectTransform>("Play").Size().x / 2 - 3, 0);
    const std::vector<int> atRest = Reds({edge});
    TouchDown(edge);
    Step(5);
    EXPECT_NE(Reds({edge}), atRest);
    TouchUp(edge);
    EXPECT_EQ(TakeClicks(), Names{"Play"});
    RunFor(0.5);
    EXPECT_EQ(Reds({edge}), atRest);
}

TEST_F(UiDrawing, AMeshIsBuiltOnlyWhenItIsSeenAndHasChanged) {
    const Ref<CountingGraphic> graphic =
        GameObject::Create("Counted", Get<Transform>("SignContent"))
            ->AddComponent<CountingGraphic>();
    // Neither plain steps nor a draw at alpha 0 may build the mesh.
    Step(3);
    Get<CanvasGroup>("SignContent").SetAlpha(0);
    EXPECT_EQ(VertexCount("Sign"), 0);
    EXPECT_EQ(graphic->builds, 0);

    Get<CanvasGroup>("SignContent").SetAlpha(0.5f);
    StepDrawn();
    // Moving keeps the rectangle, so the mesh built before serves again. Resizing the sign below
    // is what calls for a second build.
    Get<Transform>("SignContent").SetPosition({1, 1, 1});
    StepDrawn();
    EXPECT_EQ(graphic->builds, 1);

    Get<RectTransform>("Sign").SetSizeDelta({300, 100});
    StepDrawn();
    EXPECT_EQ(graphic->builds, 2);
}

TEST_F(UiDrawing, CellsBeyondTheMaskAreNeverBuilt) {
    Ref<GameObject> cell;
    for (int i = 0; i < 500; ++i)
        cell = Instantiate(*Resources::Load<Template>("Ui/Cell"), Get<Transform>("Cells"));
    // Gives the layout a step to place the cells before they are drawn. The variable still holds
    // the last cell, the one farthest beyond the mask.
    Step();
    EXPECT_LT(VertexCount("Hud"), 2500);
    EXPECT_TRUE(cell->GetComponent<Image>()->Mesh().IsEmpty());
}

} // namespace
} // namespace Engine
