/*
 * Watches a label through its component: its height as text and style change, and the number
 * UpdateMesh returns. SetUp makes the label 200 wide with a fitter that sets its height, so after
 * a frame Height tells how many lines the text took.
 */
#include "engine/ui/text/text.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text/glyph_atlas.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TextTest : public EngineTest {
protected:
    /// A label 200 wide that is as high as its text needs.
    void SetUp() override {
        // The height of 10 is only a start, which the fitter replaces in the first frame.
        WriteAsset("Note.json", R"({"components": {"Canvas": {}}, "children": [{"components": {
            "RectTransform": {"size": [200, 10]},
            "Text": {"text": "Egg", "fontSize": 40},
            "ContentSizeFitter": {"vertical": true}}}]})");
        Start();
        Instantiate(*Resources::Load<Template>("Note"));
        text = FindObjectOfType<Text>();
        Step();
    }

    float Height() const { return text->GetRectTransform().Size().y; }

    Ref<Text> text;
};

TEST_F(TextTest, LayoutsFollowTheTextAndItsStyleWithoutDrawingAGlyph) {
    // A line is 1.2 times the font size: 48 at 40, and 24 at 20.
    EXPECT_FLOAT_EQ(Height(), 48);
    text->SetText("<size=20>Hippo Hippo</size>");
    Step();
    EXPECT_FLOAT_EQ(Height(), 24);
    // The tags are now text of their own at size 40, too long for one line of 200.
    text->SetRichText(false);
    Step();
    EXPECT_GE(Height(), 2 * 48);
    text->SetWrap(false);
    Step();
    EXPECT_FLOAT_EQ(Height(), 48);
    EXPECT_EQ(Static<GlyphAtlas>().GlyphCount(), 0u);
}

TEST_F(TextTest, OnlyARealChangeRebuildsTheMesh) {
    const std::uint64_t mesh = text->UpdateMesh();
    text->SetText("Egg");
    text->SetFontSize(40);
    // Setting the values the label already has must not count as a change.
    EXPECT_EQ(text->UpdateMesh(), mesh);

    text->SetText("Eggs");
    EXPECT_NE(text->UpdateMesh(), mesh);
    // Four letters with four vertices each.
    EXPECT_EQ(text->Mesh().Vertices().size(), 4u * 4);
}

} // namespace
} // namespace Engine
