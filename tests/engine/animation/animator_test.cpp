#include "engine/animation/animator.h"

#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/spawn.h"

namespace Engine {
namespace {

class SetMood : public StateMachineBehaviour {
public:
    CLASS_FIELDS(SetMood, StateMachineBehaviour, mood);

    void OnStateEnter(Animator& animator) override { animator.SetInteger("Mood", mood); }

    int mood = 0;
};

class AnimatorTest : public EngineTest {
protected:
    void Register() override { RegisterAsset<SetMood>(); }

    void SetUp() override {
        WriteAsset("Wave.json", R"({"length": 1, "loop": true, "tracks": [
            {"target": "Arm", "position": [[0, 0, 0, 0], [0.5, 0, 2, 0]], "linear": true},
            {"target": "Tail", "scale": [[0, 2, 2, 2]]}]})");
        WriteAsset("Point.json", R"({"length": 0.5, "tracks": [
            {"target": "Arm", "rotation": [[0, 0, 0, 0], [0.5, 0, 90, 0]]}]})");
        WriteAsset("Puppet.json", R"({
            "states": [{"name": "Wave", "clip": "Wave"}, {"name": "Point", "clip": "Point"},
                       {"name": "Think", "behaviours": [{"class": "SetMood", "mood": 2}]},
                       {"name": "Sulk"}, {"name": "Cheer"}],
            "transitions": [{"to": "Point", "trigger": "Point", "duration": 0.2},
                            {"from": "Point", "to": "Think", "exitTime": 2},
                            {"from": "Think", "to": "Sulk", "integer": "Mood", "equals": 1},
                            {"from": "Think", "to": "Cheer", "integer": "Mood", "equals": 2}]})");
        Start();
        animator = Spawn(R"({"components": {"Animator": {"controller": "Puppet"}}, "children": [
            {"children": [{"name": "Arm", "position": [1, 1, 0], "rotation": [0, 90, 0]}]}]})")
                       .GetComponent<Animator>();
        arm = animator->GetTransform().FindByName("Arm");
        Step();
    }

    Ref<Animator> animator;
    Ref<Transform> arm;
};

TEST_F(AnimatorTest, AClipLoopsRelativeToTheRestPoseOnGameTime) {
    Step(15);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 2, 0}));
    Step(60 + 39);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 1.4f, 0}));

    Time::SetTimeScale(0);
    Step(6);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 1.4f, 0}));
    animator->SetUnscaledTime(true);
    Step(6);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 1, 0}));
}

TEST_F(AnimatorTest, TriggersExitTimesAndIntegersLeadThroughTheStates) {
    animator->SetTrigger("Point");
    animator->ResetTrigger("Point");
    Step(29);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");

    const float height = arm->LocalPosition().y - 1;
    animator->SetTrigger("Point");
    Step(6);
    EXPECT_NEAR(arm->LocalPosition().y - 1, height / 2, 0.01f);
    RunFor(0.7);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 1, 0}));
    EXPECT_TRUE(IsNear(arm->Forward(), -WorldForward));

    RunFor(0.5);
    EXPECT_EQ(animator->CurrentStateName(), "Cheer");
    EXPECT_TRUE(IsNear(arm->Forward(), WorldRight));
}

TEST_F(AnimatorTest, ItStartsOverWhenSwitchedOnAndKeepsItsRestPose) {
    Step(20);
    animator->SetTrigger("Point");
    animator->GetGameObject().SetActive(false);
    animator->GetGameObject().SetActive(true);
    Step(16);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 2, 0}));

    animator->Play("Sulk");
    animator->Play("Dance");
    Destroy(arm->GetGameObject());
    Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "Sulk");
    EXPECT_EQ(Logged("no state \"Dance\""), 1);
}

TEST_F(AnimatorTest, BrokenAssetsAreNamedWithTheirFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": []})", "needs at least one state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "no state \"B\""},
        {R"({"states": [{"clip": {"length": 0}}]})", "length"},
        {R"({"states": [{"clip": {"tracks": [{"target": "Leg", "scale": [[1, 1, 1, 1], [0, 1, 1, 1]]}]}}]})",
         "Leg"},
    };
    for (const auto& [json, fault] : cases) {
        WriteAsset("Broken.json", json);
        ExpectError(fault);
        EXPECT_FALSE(Resources::Load<AnimatorController>("Broken")) << json;
    }
}

TEST(CurveTest, ItHoldsBetweenEqualKeysAndWrapsRoundALoop) {
    const Vector4 keys[] = {{0.1f, 0, 0, 0}, {0.2f, 10, 0, 0}, {0.6f, 10, 0, 0}};
    const Curve curve(keys, {.length = 1, .loop = true});
    for (float time = 0.2f; time < 0.6f; time += 0.05f) EXPECT_FLOAT_EQ(curve.At(time).x, 10);
    EXPECT_NEAR(curve.At(0.85f).x, 5, 0.001f);
    EXPECT_NEAR(curve.At(0).x, curve.At(1).x, 0.001f);
}

} // namespace
} // namespace Engine
