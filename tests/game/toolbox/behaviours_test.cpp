/*
 * Checks small scene components and helpers, from hovering objects to the validator of empty
 * fields. Most tests spawn objects from JSON, let some steps pass so that the components can start
 * and update, and then compare transforms, texts or sprites. Where a component picks at random,
 * the test repeats the pick and compares the set of results.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/toolbox/bone_follower.h"
#include "game/toolbox/localization_rich_text.h"
#include "game/toolbox/pointer_utils.h"
#include "game/toolbox/simple_validator.h"
#include "game/toolbox/unique_id.h"
#include "support/game_test.h"
#include "support/near.h"
#include "support/spawn.h"

namespace Game::Scripts {
namespace {

class Behaviours : public GameTest {
protected:
    // Without a first scene, a test has just the objects that it makes itself.
    Behaviours() { options.firstScene.clear(); }
};

TEST_F(Behaviours, HoverRisesFirstThenSinksAsFarWhileItSpins) {
    const Transform& object = Spawn(R"({"position": [0, 3, 0], "components":
        {"HoverAnimation": {"hoverAmplitude": 1, "rotationDuration": 8}}})")
                                  .GetTransform();
    // Samples at 2, 4, 6 and 8 seconds: one above the start at 3, one below, one above, and back.
    // A full turn takes 8 seconds, so the object faces a quarter further at each sample.
    for (const auto& [height, forward] : {std::pair(4.0f, WorldRight),
                                          {2.0f, -WorldForward},
                                          {4.0f, -WorldRight},
                                          {3.0f, WorldForward}}) {
        RunFor(2);
        EXPECT_NEAR(object.Position().y, height, 0.01f);
        EXPECT_TRUE(IsNear(object.Forward(), forward, 0.03f));
    }
}

TEST_F(Behaviours, FollowerKeepsItsOffsetsFromTheBone) {
    Transform& rig = Spawn(R"({"children": [
        {"name": "Bone", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2},
        {"position": [1, 1, 0], "components": {"BoneFollower": {"bone": "@Bone"}}},
        {"position": [1, 1, 0], "components": {"BoneFollower": {"bone": "@Bone", "followPosition": false}}},
        {"position": [1, 1, 0], "components": {"BoneFollower": {}}}]})")
                         .GetTransform();
    // The followers take their offsets from the bone in this step, so it must come before the bone
    // is moved.
    Step();
    rig.GetChild(0).SetPosition({5, 0, 0});
    rig.GetChild(0).SetEulerAngles({0, 180, 0});
    rig.GetChild(0).SetLocalScale(Vector3(6));
    Step();

    // The follower stood 1 along the bone's forward axis, which pointed to +x. At 180 degrees that
    // axis points to -z, hence (5, 0, -1); the offset is not stretched by the bone's scale. The
    // scale itself does follow: the bone grows from 2 to 6, so 1 becomes 3.
    EXPECT_TRUE(IsNear(rig.GetChild(1).Position(), {5, 0, -1}));
    EXPECT_TRUE(IsNear(rig.GetChild(1).Forward(), WorldRight));
    EXPECT_TRUE(IsNear(rig.GetChild(1).LocalScale(), Vector3(3)));
    // With followPosition off the place is kept, and a follower without a bone is left alone.
    EXPECT_TRUE(IsNear(rig.GetChild(2).Position(), {1, 1, 0}));
    EXPECT_TRUE(IsNear(rig.GetChild(3).Forward(), WorldForward));
}

TEST_F(Behaviours, StateBehavioursReachEveryChoiceAndNoOther) {
    WriteAsset("Fidgets.json", R"({
        "states": [
            {"name": "ByTrigger", "behaviours": [{"class": "RandomAnimationStateBehaviour", "triggers": ["a", "b"]}]},
            {"name": "ById", "behaviours": [{"class": "RandomAnimationStateID", "triggerName": "id", "idRange": {"Min": 1, "Max": 2}}]},
            {"name": "A"}, {"name": "B"}],
        "transitions": [
            {"from": "ByTrigger", "to": "A", "trigger": "a"}, {"from": "ByTrigger", "to": "B", "trigger": "b"},
            {"from": "ById", "to": "A", "integer": "id", "equals": 1}, {"from": "ById", "to": "B", "integer": "id", "equals": 2}]})");
    const Ref<Animator> animator =
        Spawn(R"({"components": {"Animator": {"controller": "Fidgets"}}})")
            .GetComponent<Animator>();
    Step(3);

    for (const char* state : {"ByTrigger", "ById"}) {
        std::set<std::string> reached;
        // If both choices are equally likely, 20 attempts miss one of them about once in 500,000
        // runs.
        for (int attempt = 0; attempt < 20; ++attempt) {
            // A and B have no way out, so the state is entered afresh for each attempt. Staying in
            // it would add a third name to the set.
            animator->Play(state);
            Step(3);
            reached.emplace(animator->CurrentStateName());
        }
        EXPECT_THAT(reached, testing::ElementsAre("A", "B")) << state;
    }
}

TEST_F(Behaviours, GridCentresOnlyALastRowThatIsNotFull) {
    GameObject& grid = Spawn(R"({"components": {"RectTransform": {"size": [320, 400]},
        "CenteredGridLayoutGroup": {"cellSize": 100, "spacing": 10}}})");
    // Adds cells up to the count and removes none, so the counts must be asked in rising order.
    const auto lastOf = [&](int count) {
        while (grid.GetTransform().ChildCount() < count)
            RectTransform::Of(*GameObject::Create("Cell", grid.GetTransform()));
        Step();
        return grid.GetTransform().Children().back()->LocalPosition().x;
    };
    // Three cells and two gaps fill the width: 3 × 100 + 2 × 10 = 320, with centres at -110, 0 and
    // 110. One cell left over sits at 0, and two sit at -55 and 55.
    EXPECT_FLOAT_EQ(lastOf(6), 110);
    EXPECT_FLOAT_EQ(lastOf(7), 0);
    EXPECT_FLOAT_EQ(lastOf(8), 55);
    // The full first row has not moved along with the last.
    EXPECT_FLOAT_EQ(grid.GetTransform().GetChild(0).LocalPosition().x, -110);
}

TEST_F(Behaviours, RandomImagePicksFromItsSpritesAndReportsHavingNone) {
    std::set<std::string> picked;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A new object for each attempt, so that the component makes a new pick.
        GameObject& object = Spawn(R"({"components": {"Image": {}, "RandomImage":
            {"image": "@", "sprites": ["Sprites/Ui/Box", "Sprites/Ui/Ring"]}}})");
        Step();
        picked.insert(object.GetComponent<Image>()->GetSprite()->Name());
    }
    EXPECT_THAT(picked, testing::ElementsAre("Box", "Ring"));

    ExpectError("has no sprites");
    Spawn(R"({"components": {"Image": {}, "RandomImage": {"image": "@"}}})");
    Step();
}

TEST_F(Behaviours, RichTextChangesOnlyWhenRefreshed) {
    GameObject& label = Spawn(
        R"({"components": {"Text": {"text": "Authored"}, "LocalizationRichText": {"key": "none"}}})");
    Step();
    // The step alone must leave the authored text in place, although a key is set.
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "Authored");
    label.GetComponent<LocalizationRichText>()->Refresh(Language::English);
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "####");
}

TEST_F(Behaviours, UniqueIdIsItsSceneAndAGuid) {
    // The scene is made active first, because its name becomes the front part of the id.
    SceneManager::SetActiveScene(SceneManager::CreateScene("Yard"));
    const auto id = GameObject::Create("Gnome")->AddComponent<CodeBase::Logic::UniqueId>();
    id->GenerateId();
    // The pattern has to match the whole id: the scene, an underscore, and lower-case hex digits
    // in groups of 8, 4, 4, 4 and 12.
    EXPECT_THAT(id->Id, testing::MatchesRegex("Yard_[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(Behaviours, PointerIsOverUiOnlyWhereAGraphicIs) {
    const Vector2 middle{640, 360};
    // Asked before there is a canvas or an event system, which must give a plain no.
    EXPECT_FALSE(PointerUtils::IsPointerOverUIObject(middle));
    Spawn(R"({"components": {"Canvas": {}, "EventSystem": {}},
              "children": [{"components": {"RectTransform": {}, "Image": {}}}]})");

    // The image covers the middle of the screen but not the corner point, so a canvas alone does
    // not count as UI. Lifting the touch keeps front() on the new one in the next pass.
    for (const Vector2& point : {middle, Vector2(10, 10)}) {
        TouchDown(point);
        EXPECT_EQ(PointerUtils::IsPointerOverUIObject(), point == middle);
        EXPECT_EQ(PointerUtils::IsPointerOverUIObject(Input::Touches().front()), point == middle);
        TouchUp(point);
    }
}

struct Signpost {
    Ref<GameObject> post, board;
    // A lone space, to show that blank text counts as empty. No error is expected for height,
    // although it is 0.
    std::string words = " ";
    int height = 0;
    RECORD_FIELDS(post, board, words, height);
};

TEST_F(Behaviours, ValidatorNamesEveryEmptyField) {
    for (const char* error : {"Signpost.post не заполнено", "Signpost.board не заполнено",
                              "Signpost.words пустая строка", "Объект не задан"})
        ExpectError(error);
    Signpost sign;
    // One call reports three fields, so the validator goes on after the first empty one.
    EXPECT_FALSE(SimpleValidator::Validate(&sign));
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(SimpleValidator::Validate<Signpost>(nullptr));

    // Sets the three checked fields and leaves height at its default.
    sign = {GameObject::Create("Post"), GameObject::Create("Board"), "To the pond"};
    EXPECT_TRUE(SimpleValidator::Validate(&sign));
}

} // namespace
} // namespace Game::Scripts
