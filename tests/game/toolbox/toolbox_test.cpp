/*
 * Checks the toolbox helpers: number and time formatting, rarity colours, random ranges and enums,
 * list helpers, component search, a rotation tween and an animation timer. Tests that touch the
 * device language, scene or frame clock run on the EngineTest fixture; the colour and time-span
 * tests need no engine and are plain ones. Scene tests build their objects in code or from a JSON
 * template, then advance time with RunFor before they look at the result.
 */
#include <climits>
#include <cmath>

#include "engine/core/statics.h"
#include "engine/device/device.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/register_component.h"
#include "engine/scene/resources.h"
#include "game/toolbox/color_provider.h"
#include "game/toolbox/enum_extensions.h"
#include "game/toolbox/find_component_extensions.h"
#include "game/toolbox/number_formatter.h"
#include "game/toolbox/play_anim.h"
#include "game/toolbox/ranges.h"
#include "game/toolbox/serialized_time_span.h"
#include "game/toolbox/small_extensions.h"
#include "game/toolbox/transform_data.h"
#include "game/toolbox/tween_extensions.h"
#include "support/engine_test.h"

namespace Game::Scripts {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using ToolboxTest = EngineTest;

TEST_F(ToolboxTest, NumberFormatterCutsToOneDecimalInTheDevicesNumberFormat) {
    // Decimals are cut, not rounded: 1099 is 1.099K and shows as "1K", with the zero decimal
    // dropped, and 999999 stays at "999.9K". Negative numbers are not shortened.
    const std::pair<int, const char*> cases[] = {
        {-5000, "-5000"},  {999, "999"},      {1000, "1K"},       {1099, "1K"},
        {1100, "1.1K"},    {12345, "12.3K"},  {999999, "999.9K"}, {1000000, "1M"},
        {1234567, "1.2M"}, {999999999, "1B"}, {INT_MAX, "2.1B"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormatter::Format(value), text);

    // The language is read at the time of the call, so the change applies at once. A whole result
    // such as "2M" has no separator to translate.
    Static<Device>().language = "Russian";
    EXPECT_EQ(NumberFormatter::Format(12345), "12,3K");
    EXPECT_EQ(NumberFormatter::Format(2000000), "2M");
}

TEST(ColorProvider, ThresholdsAreInclusiveAndNonsenseIsTheRarest) {
    const Color violet{0.6f, 0, 0.8f};
    EXPECT_EQ(ColorProvider::GetColor(100.5f), Colors::White);
    EXPECT_EQ(ColorProvider::GetColor(10.0f), (Color{1, 0.84f, 0}));
    // NaN compares false with every threshold, so it must end in the same last tier as a chance
    // that is too low.
    for (const float chance : {0.49f, -1.0f, NAN})
        EXPECT_EQ(ColorProvider::GetColor(chance), violet);
    // A value outside the enum throws instead of falling back to a colour.
    EXPECT_THROW(ColorProvider::GetColor(Rare{7}), std::out_of_range);
}

TEST(TimeSpans, SplitIntoTheirParts) {
    EXPECT_EQ(TimeSpanExtensions::ToFormattedString(83500ms), "01:23:500");
    // Minutes are the largest unit here, so two hours become 120 minutes and do not wrap at 60.
    EXPECT_EQ(TimeSpanExtensions::ToFormattedString(2h), "120:00:000");

    // 26 h is 1 day and 2 hours; 61005 ms is 1 minute, 1 second and 5 ms.
    const std::string json =
        DataExtensions::ToJson(SerializedTimeSpan::FromTimeSpan(26h + 61005ms));
    EXPECT_EQ(json, R"({"Days":1,"Hours":2,"Minutes":1,"Seconds":1,"Milliseconds":5})");
    EXPECT_EQ(DataExtensions::ToDeserialized<SerializedTimeSpan>(json).ToTimeSpan(), 26h + 61005ms);
}

TEST_F(ToolboxTest, RangesAndEnumsDrawWithinTheirEnds) {
    std::set<int> inclusive, exclusive;
    std::set<Rare> rarities;
    for (int i = 0; i < 100; ++i) {
        // The flag excludes the upper end: false can draw 3, true stops at 2. A hundred even draws
        // make missing one of the values practically impossible.
        inclusive.insert(IntRange{1, 3}.GetRandom(false));
        exclusive.insert(IntRange{1, 3}.GetRandom(true));
        rarities.insert(EnumUtils::GetRandomEnumExclude(Rare::Gold));
    }
    EXPECT_THAT(inclusive, ElementsAre(1, 2, 3));
    EXPECT_THAT(exclusive, ElementsAre(1, 2));
    EXPECT_EQ(rarities, (std::set{Rare::Common, Rare::Diamond}));
    EXPECT_FALSE(EnumUtils::HasMatchingValue<ItemType>(3));
    // A range without width would divide by zero, so each method has a fixed answer: 0 from
    // InverseLerp, 1 from GetDelta.
    EXPECT_EQ((FloatRange{2, 2}.InverseLerp(5)), 0);
    EXPECT_EQ((FloatRange{2, 2}.GetDelta(5)), 1);
    // (3 - 2) / (6 - 2) = 0.25.
    EXPECT_EQ((FloatRange{2, 6}.GetDelta(3)), 0.25f);
}

TEST_F(ToolboxTest, SequencesWrapRound) {
    using namespace EnumerableExtensions;
    const std::vector numbers{4, 5, 6};
    int index = 2;
    // The index is advanced in place: from 2, the last position, it wraps to 0 and the element
    // there is returned.
    EXPECT_EQ(GetNext(numbers, index), 4);
    EXPECT_EQ(index, 0);
    // This one looks up the value, not a position. Both the last value and one that is not in the
    // list lead to the first.
    EXPECT_EQ(GetNextOrFirst(numbers, 5), 6);
    EXPECT_EQ(GetNextOrFirst(numbers, 6), 4);
    EXPECT_EQ(GetNextOrFirst(numbers, 9), 4);
    EXPECT_THAT(TakeLast(numbers, 2), ElementsAre(5, 6));
    // Asking for more than there is gives the whole list.
    EXPECT_EQ(TakeLast(numbers, 9), numbers);
    EXPECT_THAT(Randomize(numbers), UnorderedElementsAre(4, 5, 6));

    int weighted = 0;
    ForEach(numbers, [&](int number, int position) { weighted += number * position; });
    // 4 * 0 + 5 * 1 + 6 * 2 = 17.
    EXPECT_EQ(weighted, 17);
}

TEST_F(ToolboxTest, FindsComponentsBelowAnObjectBeforeItsOwn) {
    using namespace FindComponentExtensions;
    Transform& root = GameObject::Create("Root")->GetTransform();
    Transform& child = GameObject::Create("Child", root)->GetTransform();
    Transform& leaf = GameObject::Create("Leaf", child)->GetTransform();

    // With both flags set the search reaches grandchildren and puts the object's own component
    // last; with both clear it stops at direct children.
    EXPECT_THAT(FindAllComponentsInChildren<Transform>(root, true, true),
                ElementsAre(&child, &leaf, &root));
    EXPECT_THAT(FindAllComponentsInChildren<Transform>(root, false, false), ElementsAre(&child));
    EXPECT_TRUE(FindAllComponentsInChildren<PlayAnim>(leaf, false, true).empty());
    EXPECT_EQ(Logged("<color=green>PlayAnim</color>) не найдено"), 1);

    Ref<PlayAnim> elsewhere = child.GetGameObject().AddComponent<PlayAnim>();
    // Only Child carries a PlayAnim, so the hit on Leaf is dropped from the result and leaves no
    // empty entry.
    const RaycastHit2D hits[] = {{child.GetGameObject().AddComponent<BoxCollider2D>()},
                                 {leaf.GetGameObject().AddComponent<BoxCollider2D>()}};
    EXPECT_THAT(EnumerableExtensions::CastToComponent<PlayAnim>(hits), ElementsAre(elsewhere));
    // The reference points at Child's component going in and at one on Root coming out: it is
    // rewritten in place.
    ValidateComponent(root, elsewhere, true);
    EXPECT_EQ(elsewhere->Name(), "Root");
}

TEST_F(ToolboxTest, RotatesOneFullTurnInTwoHalves) {
    Transform& wheel = GameObject::Create("Wheel")->GetTransform();
    TweenExtensions::DORotateAround(wheel, 2);
    RunFor(1.5);
    // After 1.5 of 2 seconds the wheel has turned 270 degrees; reading that as 90 means that it
    // turns towards negative z. The tolerance covers the frame steps.
    EXPECT_NEAR(TransformDataExtensions::ExtractLocalData(wheel).Rotation.z, 90, 7);
    RunFor(1);
    // DeltaAngle treats 0 and 360 as the same angle, so either end value passes.
    EXPECT_NEAR(DeltaAngle(0, wheel.LocalEulerAngles().z), 0, 0.01);
}

TEST_F(ToolboxTest, PlayAnimReportsItsDurationAfterTheLastEnable) {
    // The raw string needs its own delimiter, because the state name ends in a bracket and a
    // quote, which would close a plain one.
    WriteAsset("Sign.json", R"json({"components": {
        "Animator": {"controller": {"states": [{"name": "Inscription(appearance)"}]}},
        "PlayAnim": {"animator": "@", "duration": 1}}})json");
    RegisterComponent<PlayAnim>();
    const auto anim = Instantiate(*Resources::Load<Template>("Sign"))->GetComponent<PlayAnim>();
    int completions = 0;
    anim->OnAnimationCompleted += [&] { ++completions; };

    // At the first check 1.4 s have passed since the start but only 0.7 s since the last enable,
    // so nothing is reported. Another 0.5 s makes 1.2 s, past the duration of 1, and it is
    // reported once.
    RunFor(0.7);
    anim->SetEnabled(false);
    anim->SetEnabled(true);
    RunFor(0.7);
    EXPECT_EQ(completions, 0);
    RunFor(0.5);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Game::Scripts
