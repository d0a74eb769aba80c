/*
 * Checks that a restart wipes what a run leaves behind, that fixed updates follow scaled time, and
 * that log messages cross threads in order to arrive on the main one. The tests advance the engine
 * by hand with Step, so nothing happens between calls.
 */
#include "engine/core/runtime.h"

#include <thread>

#include "engine/async/task.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using RuntimeTest = EngineTest;

struct Score {
    int points = 0;
};

// Never completes, so the restart finds the task still suspended and has to end it as failed.
Task<> WaitForEver() {
    co_await WaitUntil([] { return false; });
}

TEST_F(RuntimeTest, ASecondRunInheritsNothing) {
    // Taken before anything is created, to serve as the baseline for leaks after the restart.
    const int objectsAtStart = Object::LiveCount();
    const std::string firstGuid = Random::Guid();
    const Ref<GameObject> kept = GameObject::Create("Kept");
    DontDestroyOnLoad(*kept);
    Tweens::Scale(kept->GetTransform(), 2.0f, 100);
    const Task<> task = WaitForEver();
    Static<Score>().points = 5;
    Time::SetTimeScale(0);
    Step(3);

    Restart();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(task.HasFailed());
    EXPECT_EQ(Static<Score>().points, 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Object::LiveCount(), objectsAtStart);
    EXPECT_EQ(Random::Guid(), firstGuid);
}

TEST_F(RuntimeTest, FixedStepsFollowScaledTime) {
    int steps = 0;
    Runtime::On(Phase::FixedUpdate) += [&] { ++steps; };
    Time::SetTimeScale(2);
    Step(60);
    // Sixty frames last one real second, or two at double speed, which makes about 100 fixed steps
    // of 0.02 seconds; rounding may shift one step across the end.
    EXPECT_NEAR(steps, 100, 1);

    Time::SetTimeScale(0);
    Step(60);
    EXPECT_NEAR(steps, 100, 1);
    // The second batch ran at scale 0: scaled time stays at the 2 seconds of the first, while
    // unscaled time has counted one second for each batch.
    EXPECT_NEAR(Time::Now(), 2, 1e-4);
    EXPECT_NEAR(Time::UnscaledNow(), 2, 1e-4);
}

using LogThreadTest = EngineTest;

TEST_F(LogThreadTest, MessagesOfOtherThreadsArriveOnTheMainOne) {
    // Joined first, so the message has certainly been logged; it still waits for the next Step to
    // be delivered.
    std::thread([] { Log::Info("from {}", "afar"); }).join();
    EXPECT_EQ(Logged("from afar"), 0);
    Step();
    EXPECT_EQ(Logged("from afar"), 1);
}

} // namespace
} // namespace Engine
