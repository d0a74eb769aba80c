/*
 * Runs tweens against a plain number and against transforms, and checks values at chosen moments.
 * Sixty steps make one second, so step counts translate directly into places on a tween's
 * timeline. Callbacks append to a text that shows whether each ran, how often and in what order.
 */
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    static Transform& NewTransform() { return GameObject::Create("Target")->GetTransform(); }

    // Reads and writes the fixture's value through callbacks. Linear easing keeps expected values
    // simple, and a test can still replace it on the returned tween.
    Tween To(float to, float seconds) {
        return Tweens::To(
                   owner, [this] { return value; }, to, seconds,
                   [this](float next) { value = next; })
            .SetEase(Ease::Linear);
    }

    Object owner;
    float value = 0;
    std::string trace;
};

TEST_F(TweenTest, WaitsEasesLoopsAndCompletesOnce) {
    const Tween tween = To(8, 1).SetEase(Ease::OutQuad).SetDelay(1).SetLoops(2, LoopType::Yoyo);
    tween.OnStart([&] { trace += "start "; }).OnComplete([&] { trace += "done"; });
    Step(59);
    EXPECT_EQ(trace, "");
    // After 90 steps the tween is half a second past its delay. OutQuad gives 1 - 0.5 * 0.5 = 0.75
    // there, and 0.75 of 8 is 6.
    Step(31);
    EXPECT_NEAR(value, 6, 1e-3);
    Step(30);
    EXPECT_NEAR(value, 8, 1e-3);
    Step(60);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween);
    // The tween has already ended, so killing it with completion must not run the callback again.
    tween.Kill(true);
    EXPECT_EQ(trace, "start done");
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndSkipsNoCallback) {
    Transform& joined = NewTransform();
    Tweens::Sequence(owner)
        .AppendCallback([&] { trace += "<"; })
        .Append(To(4, 1))
        .AppendInterval(0.5f)
        .Append(To(2, 0.5f))
        .Join(Tweens::ScaleX(joined, 3, 0.25f))
        .AppendCallback([&] { trace += ">"; });
    Step(90);
    EXPECT_NEAR(value, 4, 1e-3);
    EXPECT_NEAR(joined.LocalScale().x, 1, 1e-3);
    // At 1.75 seconds the second part is halfway from 4 to 2. It starts from 4 because it reads
    // its start value when its turn comes, not when it is built. The joined scale began with it at
    // 1.5 and has just finished.
    Step(15);
    EXPECT_NEAR(value, 3, 1e-3);
    EXPECT_EQ(joined.LocalScale(), Vector3(3, 1, 1));
    Step(16);
    EXPECT_EQ(trace, "<>");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ALoopingSequenceRunsBackOrStartsAgain) {
    const Tween yoyo =
        Tweens::Sequence(owner).Append(To(1, 1)).Append(To(-1, 1)).SetLoops(-1, LoopType::Yoyo);
    Tweens::Sequence(owner)
        .AppendCallback([&] { trace += "<"; })
        .AppendInterval(1)
        .AppendCallback([&] { trace += ">"; })
        .SetLoops(3);
    // Forward the value goes to 1, then to -1; backward it returns to 1, then to 0; then the next
    // round begins. The other sequence restarts instead, so each of its three passes runs both
    // callbacks in order.
    for (const float expected : {1, -1, 1, 0, 1}) {
        Step(60);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    EXPECT_TRUE(yoyo);
    EXPECT_EQ(trace, "<><><>");
}

TEST_F(TweenTest, StandsStillWhilePausedOrWithTimeUnlessUnscaled) {
    Transform& unscaled = NewTransform();
    const Tween scaled = To(1, 0.1f);
    Tweens::Scale(unscaled, 2.0f, 0.1f).SetUnscaled();
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(unscaled.LocalScale(), Vector3(2));

    Time::SetTimeScale(1);
    // Only the scaled tween is left to pause, since the unscaled one finished while time stood
    // still.
    EXPECT_EQ(Tweens::PauseAll(), 1);
    RunFor(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Tweens::PausedTweens(), std::vector{scaled});
    // Killing with completion jumps to the end value, even from a pause.
    Tweens::Kill(owner, true);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, EndsWhenItDestroysItsOwnerOrThrows) {
    Transform& target = NewTransform();
    int steps = 0;
    // This sequence belongs to another owner, but its second part moves an object that is gone
    // before that part begins.
    Tweens::Sequence(owner).AppendInterval(0.5f).Append(Tweens::Move(target, WorldUp, 1));
    Tweens::To(target, 0.0f, 1, 1, [&](float) {
        ++steps;
        Destroy(target.GetGameObject());
    });
    Tweens::To(owner, 0.0f, 1, 1, [](float) { throw std::runtime_error("bad tween"); });
    RunFor(2);
    // One call each: destroying the owner or throwing ends a tween, so neither callback runs
    // again.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Logged("bad tween"), 1);
    ExpectError("bad tween");
}

} // namespace
} // namespace Engine
