/*
 * Checks how the game's language is chosen, changed and stored, and how sounds are looked up for
 * it. The tests drive the static Languages and LocalizationManager; the fixture's options set the
 * device, and restarts show what was saved. The setting "available_languages" bounds the choice,
 * so a stored language counts only while it is in that list.
 */
#include "qor/localization/languages.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/device/player_prefs.h"
#include "qor/core/core_fixture.h"
#include "qor/localization/localization_manager.h"

namespace Qor {
namespace {

using LanguagesTest = CoreTest;

TEST_F(LanguagesTest, TheFirstStartPicksTheNearestAvailableLanguageAndSavesIt) {
    struct Case {
        const char* device;
        const char* available;
        Language chosen;
        Platform platform = Platform::Android;
    };
    // Thai gets Russian, the first of its list, as English is not offered there. Hindi is
    // available in both of the last cases, yet iOS gets English.
    const Case cases[] = {
        {"Ukrainian", R"("English", "Russian")", Language::Russian},
        {"Catalan", R"("English", "Spanish")", Language::Spanish},
        {"ChineseTraditional", R"("English", "Chinese")", Language::Chinese},
        {"Thai", R"("Russian", "German")", Language::Russian},
        {"Hindi", R"("English", "Hindi")", Language::Hindi},
        {"Hindi", R"("Hindi", "English")", Language::English, Platform::iOS},
    };
    for (const Case& each : cases) {
        // Without this the restart would find the language saved by the previous case, and the
        // device's own would not count.
        PlayerPrefs::DeleteAll();
        options.language = each.device;
        options.platform = each.platform;
        RestartWithSettings(fmt::format(R"("available_languages": [{}])", each.available));
        EXPECT_EQ(Languages::GetLanguage(), each.chosen) << each.device;
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLanguage"), static_cast<int>(each.chosen));
    }
}

TEST_F(LanguagesTest, AChoiceLastsWhileItIsAvailable) {
    Languages::OnLangChange() += [this](Language lang) { calls.push_back(EnumName(lang)); };
    Languages::SetLanguage(Languages::GetNextLanguage());
    Languages::SetLanguage(Language::German);
    Languages::SetLanguageByName("Thai");
    // Three requests give two calls, both with Russian: neither German nor Thai is announced.
    EXPECT_EQ(calls, (Calls{"Russian", "Russian"}));
    EXPECT_EQ(Languages::GetNextLanguage(), Language::English);
    ExpectError("Language are not available for project German");

    Restart();
    EXPECT_EQ(Languages::GetLanguageName(), "Russian");
    RestartWithSettings(R"("available_languages": ["German", "English"])");
    // Russian is saved but no longer available, so a new choice is made: English, although German
    // comes first in the list.
    EXPECT_EQ(Languages::GetLanguageName(), "English");
}

TEST_F(LanguagesTest, SoundsAreFoundInAnyCaseAndTheLanguagesOwnComeFirst) {
    const Ref<AudioClip> click = LocalizationManager::GetSound("BUTTON - click");
    ASSERT_TRUE(click);
    // Gives Russian a copy of the same clip under the same name, so that only the path tells which
    // one was found.
    WriteAsset("Sounds/MultiLanguage/Russian/Button - Click.ogg",
               ReadFile("assets/" + click->Path() + ".ogg"));

    Languages::SetLanguage(Language::Russian);
    EXPECT_THAT(LocalizationManager::GetSound("Button - Click")->Path(),
                testing::HasSubstr("Russian"));
    Languages::SetLanguage(Language::English);
    EXPECT_EQ(LocalizationManager::GetSound("Button - Click"), click);

    EXPECT_FALSE(LocalizationManager::GetSound("Thunder"));
    LocalizationManager::AddSound(click, false);
    ExpectError("Sound [Thunder] not found!");
    ExpectError("Can't add sound [");
}

} // namespace
} // namespace Qor
