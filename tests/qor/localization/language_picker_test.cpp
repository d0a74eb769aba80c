/*
 * Checks the language picker, from the list of available languages to the flags, labels and
 * sliding list. StartWith restarts with the given languages, loads the picker's scene and prepares
 * the toggles and the list. Tests then change the language by tap or call and compare captions,
 * sprites and the list's position.
 */
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "qor/core/core_fixture.h"
#include "qor/localization/sliding_panel.h"

namespace Qor {

namespace {

class LanguagePickerTest : public CoreTest {
protected:
    // moreSettings is pasted right after the language list, so it must begin with a comma. A
    // failed ASSERT_TRUE leaves only this method; the test itself carries on.
    void StartWith(std::string_view languages, std::string_view moreSettings = "") {
        RestartWithSettings(
            fmt::format(R"("available_languages": [{}]{})", languages, moreSettings));
        const AsyncOperation load = SceneManager::LoadSceneAsync("LanguagePicker");
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
        Picker().SpawnToggles();
        Step();
        FindObjectOfType<SlidingPanel>(true)->Init();
    }

    // The true includes inactive objects, which is needed because the picker is hidden when there
    // is one language.
    static LangButton& Picker() { return *FindObjectOfType<LangButton>(true); }
    static SlidingPanel& List() { return *FindObjectOfType<SlidingPanel>(); }
};

TEST_F(LanguagePickerTest, AFlagChangesTheLanguageAndEveryLabel) {
    // Both tables are written before StartWith, whose restart comes with the new assets in place.
    WriteAsset("LanguageText/Textenglish.json", R"({"data": []})");
    WriteAsset("LanguageText/Textrussian.json", R"({"data": [{"key": "title", "text": "Язык"}]})");
    StartWith(R"("English", "Russian")", R"(, "locale_text_format": "JsonSingleRoot")");
    EXPECT_EQ(TextOf("Caption"), "Language: English");
    EXPECT_FALSE(FindObject("German"));
    EXPECT_FALSE(CanPress("Russian"));

    List().ShowMenu();
    RunFor(0.6);
    TapOn("Russian");
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(TextOf("Caption"), "Язык: Русский");
    EXPECT_EQ(TextOf("Title"), "Язык");
    EXPECT_EQ(Picker().GetButtonImage()->GetSprite()->Name(), "Russian");

    TapOn("English");
    // The English table has no entries, so this text has to come back from somewhere other than
    // the table.
    EXPECT_EQ(TextOf("Title"), "Language");
}

TEST_F(LanguagePickerTest, TheListScrollsToTheCurrentLanguageAndTurnsBackHalfWay) {
    StartWith(R"("English", "French", "German", "Greek", "Russian")");
    Languages::SetLanguage(Language::German);
    // The drawer is resized after Init has run, and the list must still slide by the new height,
    // to -60.
    RectTransform::Of(*FindObject("Drawer")).SetSize(Vertical, 60);
    List().ShowMenu();
    RunFor(0.6);
    EXPECT_FALSE(List().isMoving());
    // German is the third of five entries, index 2 of 0 to 4, so the scroll position is 2 / 4 =
    // 0.5.
    EXPECT_NEAR(List().scroller->NormalizedPosition(Vertical), 0.5f, 1e-3f);
    EXPECT_NEAR(List().GetTransform().LocalPosition().y, -60, 1e-3f);
    EXPECT_NEAR(List().Rotator->GetTransform().Up().y, -1, 1e-3f);

    // Three calls, 0.2 seconds apart, turn the open list back and forth. The odd number means it
    // ends closed, at 0 and with the rotator upright.
    for (int turn = 0; turn < 3; ++turn) {
        List().ShowMenu();
        RunFor(0.2);
    }
    RunFor(0.4);
    EXPECT_NEAR(List().GetTransform().LocalPosition().y, 0, 1e-3f);
    EXPECT_NEAR(List().Rotator->GetTransform().Up().y, 1, 1e-3f);
}

TEST_F(LanguagePickerTest, OneLanguageHidesThePickerAndAMissingFlagKeepsTheLast) {
    StartWith(R"("English", "Russian")");
    Picker().lang_array.push_back(Resources::Load<Sprite>("Sprites/Icons/Globe"));
    Picker().ParseIcons();
    ExpectError("Icon Key should be language name, but is: Globe");
    Picker().SetSprite(Language::Thai);
    ExpectError("Language icon not found for name: Thai");
    // Without a Thai icon the button keeps its previous sprite, though the caption does change.
    EXPECT_EQ(Picker().GetButtonImage()->GetSprite()->Name(), "English");
    EXPECT_EQ(TextOf("Caption"), "Language: Thai");

    StartWith(R"("English")");
    EXPECT_FALSE(FindObject("Picker"));
}

} // namespace

} // namespace Qor
