/*
 * Tests the small helpers: text clean-up, random picks, time stamps, the variable buffer, creation
 * of assets by class name and the icon cache. Most of the cases sit at an edge, such as an empty
 * list, an index out of range, a missing key or a damaged file. Where chance is involved, a test
 * repeats the pick until a wrong result would almost surely show.
 */
#include "qor/core/utils.h"

#include "engine/core/files.h"
#include "engine/device/player_prefs.h"
#include "qor/core/buffer_manager.h"
#include "qor/core/core_fixture.h"
#include "qor/core/settings.h"
#include "qor/core/texture_utils.h"
#include "qor/core/weighted_random.h"
#include "qor/store/const_settings.h"

namespace Qor {
namespace {

using testing::UnorderedElementsAre;
using UtilsTest = CoreTest;

TEST(TextUtils, CharacterReferencesGoButAnUnterminatedOneStays) {
    // Numeric references are removed, not decoded, and named ones are left alone.
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&#1;"), "ab");
    EXPECT_EQ(Utils::UnencodeHtml("a;&#39;b&#40 c"), "a;b&#40 c");
    EXPECT_EQ(Utils::UnencodeHtml("&amp;"), "&amp;");
}

TEST(TextUtils, CollectionsAreListedLineByLine) {
    EXPECT_EQ(Utils::ConvertToString(std::vector{7, 8}), "Length = 2\n0:\t7\n1:\t8\n");
    EXPECT_EQ(Utils::ConvertToString(std::map<char, int>{{'a', 1}}), "Length = 1\na:\t1\n");
    // An index outside the list returns an unchanged copy.
    EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector{1, 2}, -1), (std::vector{1, 2}));
    EXPECT_EQ(Utils::CopyAndRemoveAt(Utils::CopyList(std::set{1, 2}), 0), std::vector{2});
}

TEST_F(UtilsTest, TheWeightedPickNeverLeavesTheWeights) {
    const std::vector lookups{0.25f, 0.5f, 0.999f};
    // The lookups are running totals, and the result is the first one not below the needle. A
    // needle of 1.0 exceeds the last total, 0.999, and still has to give the last index, 2.
    for (const auto& [needle, index] : {std::pair{0.0f, 0}, {0.5f, 1}, {0.6f, 2}, {1.0f, 2}}) {
        EXPECT_EQ(WeightedRandom::BinarySearch(needle, lookups), index);
    }
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);

    std::array<int, 3> picks{};
    // Weights 1, 0 and 3 add up to 4, so the third is due 3/4 of 1000 picks, or 750. The tolerance
    // of 50 is more than three standard deviations, and at() throws on an index of -1.
    for (int i = 0; i < 1000; ++i) ++picks.at(WeightedRandom::RandomW(std::array{1.f, 0.f, 3.f}));
    EXPECT_EQ(picks[1], 0);
    EXPECT_NEAR(picks[2], 750, 50);
}

TEST_F(UtilsTest, RandomPicksGoRoundToAMatchAndListsDealEveryElement) {
    const std::vector numbers{1, 2, 3, 4, 5};
    const Ref<GameObject> parent = GameObject::Create("Parent");
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, parent->GetTransform());
    const auto findB = [](Transform& child) { return child.FindByName("b"); };
    RandomList<int> list(std::vector{1, 2, 3});

    for (int round = 0; round < 20; ++round) {
        // One element matches, so wherever the random start falls, the search has to go round to
        // it. Twenty rounds make it likely that starts beyond it occur.
        EXPECT_EQ(Utils::GetRandomElement(numbers, [](int n) { return n == 2; }), 2);
        EXPECT_EQ(Utils::GetRandomElement(parent->GetTransform(), findB)->Name(), "b");
        list.ForceShuffle();
        EXPECT_THAT((std::vector{list.Get(), list.Get(), list.Get()}),
                    UnorderedElementsAre(1, 2, 3));
    }
    EXPECT_THROW(Utils::GetRandomIndex(std::vector<int>(), [](int) { return true; }),
                 std::invalid_argument);
}

TEST_F(UtilsTest, TheIdAndTimeStampsOutliveTheRun) {
    const std::string id = Utils::GetUID();
    Utils::SetCurrentTimeToPref("Seen");
    EXPECT_EQ(PlayerPrefs::GetString("Seen"), "-8584016068854775808");
    PlayerPrefs::SetString("Damaged", "soon");
    // 36 hours are a day and a half: more than 1 day, less than 2.
    Restart(36 * 3600);

    EXPECT_EQ(Utils::GetUID(), id);
    EXPECT_TRUE(Utils::HasTimePassed("Seen", 1));
    EXPECT_FALSE(Utils::HasTimePassed("Seen", 2));
    // A missing stamp counts as passed, whereas the damaged one, with false as the last argument,
    // does not.
    EXPECT_TRUE(Utils::HasTimePassed("Missing", 2));
    EXPECT_FALSE(Utils::HasTimePassed("Damaged", 2, false));
}

TEST_F(UtilsTest, ValuesAndClassesAreFoundOnlyUnderTheirOwnTypes) {
    BufferManager::SetVar("level", 3);
    EXPECT_EQ(BufferManager::GetVar<int>("level"), 3);
    // The name is taken by an int, so asking for a float gives the default instead of a converted
    // 3.
    EXPECT_EQ(BufferManager::GetVar("level", 1.5f), 1.5f);

    UsedAssemblies::Declare(UsedAssemblies::custom, ObjectType::Of<QorSettingsData>());
    const std::string name = "Qor.QorSettingsData";
    EXPECT_TRUE(Utils::CreateScriptableAsset<Asset>("Made", name).As<QorSettingsData>());
    EXPECT_TRUE(Utils::CreateScriptableAsset<TextAsset>("Made", name));
}

TEST_F(UtilsTest, AnIconComesBackFromTheCacheAndADamagedOneIsDeleted) {
    // What follows the first slash has no effect on where the icon is kept: it is found again
    // under plain "game".
    Texture2DUtils::CacheLikeIconFor("game/../../x", Texture(4, 2));
    Ref<Sprite> sprite;
    ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("game", sprite));
    EXPECT_EQ(sprite->Size(), Vector2(4, 2));

    const std::string file = *ConstSettings::GetStorageIconPath("game");
    WriteFile(file, "not a picture");
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("game", sprite));
    // Deleting the file keeps the damaged picture from failing again on each later load.
    EXPECT_FALSE(IsFile(file));
    ExpectError("Read texture");
    ExpectError("Can't read content at ");
}

} // namespace
} // namespace Qor
