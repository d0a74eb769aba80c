/*
 * Tests work that is put off: queued for the next step, delayed, repeated, or run as a coroutine
 * that moves a value. The agents doing the work are components reached through static methods, so
 * a test posts to them, advances the engine with Step or RunFor, and then compares what the
 * handlers left in calls. Setting the time scale to 0 tells real time from scaled time. Two tests
 * post from other threads, and that work must still run within the main thread's steps.
 */
#include <atomic>
#include <thread>

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "qor/core/core_fixture.h"
#include "qor/core/coroutine_handler.h"
#include "qor/core/delayed_call_handler.h"
#include "qor/core/next_frame_call.h"
#include "qor/core/utils.h"

namespace Qor {
namespace {

using AgentsTest = CoreTest;
using NextFrameThreadTest = CoreTest;

// The second handler's Ref reads as null after the step while the object it was added to lives on:
// a duplicate agent goes alone, without its host.
TEST_F(AgentsTest, TheFirstAgentStaysAndItsHostCannotBeDestroyed) {
    const Ref<CoroutineHandler> first = CoroutineHandler::CheckAgent();
    const Ref<GameObject> other = GameObject::Create("Other");
    const Ref<CoroutineHandler> second = other->AddComponent<CoroutineHandler>();
    CoroutineHandler::Destroy(ServiceContainer::container());
    Step();

    EXPECT_TRUE(first && other);
    EXPECT_FALSE(second);
    EXPECT_EQ(CoroutineHandler::Instance(), first);
    ExpectError("It is impossible to destroy a service container!");
}

TEST_F(AgentsTest, TheQueueRunsInOrderPastFailuresAndDefersWhatItPosts) {
    const Action<> once = Note("once");
    // This action posts while the queue is being run. The new call has to wait for the second
    // Step, otherwise an action that reposts itself would keep one step going forever.
    NextFrameCall::Add([this] { NextFrameCall::Add(Note("later")); });
    NextFrameCall::Add(&Fail);
    NextFrameCall::Add(nullptr);
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::AddOneTimeCall(once);
    EXPECT_TRUE(NextFrameCall::Contains(once));

    Step();
    EXPECT_EQ(calls, Calls{"once"});
    EXPECT_FALSE(NextFrameCall::Contains(once));
    Step();
    EXPECT_EQ(calls, (Calls{"once", "later"}));
    ExpectError("NextFrameCall runtime_error - broken");
    ExpectError("NextFrameCall Please remove call to empty Action");
}

TEST_F(NextFrameThreadTest, PostsFromManyThreadsAllRunOnTheMainThreadInTheirOrder) {
    constexpr int threadCount = 4, posts = 500;
    NextFrameCall::CheckAgent();
    const Object owner;
    const Ref<const Object> boundOwner = owner;
    std::array<std::vector<int>, threadCount> received;
    std::atomic<int> running = threadCount;

    std::vector<std::jthread> threads;
    for (std::vector<int>& mine : received) {
        threads.emplace_back([&, boundOwner] {
            for (int i = 0; i < posts; ++i) {
                // The vectors need no lock because the actions run inside Step on the main thread,
                // the same thread that reads the vectors afterwards.
                NextFrameCall::Add({boundOwner, [&mine, i] { mine.push_back(i); }});
                NextFrameCall::SavePrefs();
            }
            --running;
        });
    }
    // Objects come and go meanwhile, as they do in a game.
    while (running > 0) {
        Destroy(GameObject::Create("Passing"));
        Step();
    }
    // A thread lowers the counter after its last post, so at 0 all 2000 actions are queued and one
    // more Step runs those the loop missed.
    Step();

    for (const std::vector<int>& mine : received) {
        EXPECT_EQ(mine.size(), posts);
        EXPECT_TRUE(std::ranges::is_sorted(mine));
    }
}

TEST_F(NextFrameThreadTest, APostFromAThreadWaitsForTheMainThreadToMakeTheAgent) {
    Destroy(NextFrameCall::Instance());
    Step();
    std::jthread([this] { NextFrameCall::Add(Note("early")); }).join();
    Step(3);
    EXPECT_TRUE(calls.empty());
    ExpectError("Only the main thread");

    // This post from the main thread creates the agent. The thread's earlier post was kept and
    // goes first.
    NextFrameCall::Add(Note("main"));
    Step();
    EXPECT_EQ(calls, (Calls{"early", "main"}));
}

TEST_F(AgentsTest, DelayedCallsFollowTheirClockAndTheirScene) {
    Step();
    EXPECT_FALSE(DelayedCallHandler::Invoke(nullptr, Note("at once"), 0));
    // A call made through Invoke ends with its scene, while those made through DelayedCall and
    // DelayedCallScaled outlive the load below.
    DelayedCallHandler::Invoke(nullptr, Note("lost with the scene"), 1);
    DelayedCallHandler::DelayedCallScaled(Note("scaled"), 1);
    DelayedCallHandler::DelayedCall(Note("real"), 1);
    DelayedCallHandler::StopDelayedCall(DelayedCallHandler::DelayedCall(Note("stopped"), 1));
    SceneManager::LoadSceneAsync("Shop");

    Time::SetTimeScale(0);
    RunFor(2);
    EXPECT_EQ(calls, (Calls{"at once", "real"}));
    Time::SetTimeScale(1);
    RunFor(2);
    EXPECT_EQ(calls, (Calls{"at once", "real", "scaled"}));
}

TEST_F(AgentsTest, ARepeatingCallSurvivesItsFailuresUntilItIsStopped) {
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(nullptr, &Fail, 0), std::invalid_argument);
    EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, nullptr, 1), std::invalid_argument);

    const Coroutine repeating = DelayedCallHandler::InvokeRepeating(nullptr, &Fail, 0.5f, true);
    CoroutineExtensions::OnComplete(repeating, Note("over"), false);
    // With an interval of 0.5 the calls fall at 0.5, 1.0 and 1.5, hence three logged failures; a
    // first call at time 0 would make four.
    RunFor(1.7);
    EXPECT_TRUE(calls.empty());
    // Stopping also counts as completion: "over" is noted now and not before.
    CoroutineHandler::StopAllOnScene();
    RunFor(1);

    EXPECT_EQ(Logged("CoroutineHandler runtime_error - broken"), 3);
    EXPECT_EQ(calls, Calls{"over"});
    ExpectError("broken");
}

TEST_F(AgentsTest, ASmoothValueRunsThereAndBackOrJumps) {
    Step();
    std::vector<float> seen;
    const Action<float> watch = [&](float value) { seen.push_back(value); };

    CoroutineHandler::Start(DoSmoothInstruction(0, 5, 0, watch).OnComplete(Note("jumped")));
    // A duration of 0 delivers the end value once, within Start itself, with no step in between.
    EXPECT_EQ(std::exchange(seen, {}), std::vector{5.0f});

    CoroutineHandler::Start(
        DoSmoothInstruction(0, 1, 1, watch).SetLoop(2, true).OnComplete(Note("back")));
    RunFor(1.9);
    EXPECT_EQ(calls, Calls{"jumped"});
    RunFor(0.2);
    EXPECT_EQ(calls, (Calls{"jumped", "back"}));
    // The thirtieth value is halfway up a one-second rise, which fits one value per step at sixty
    // steps a second.
    EXPECT_NEAR(seen[29], 0.5f, 0.01f);
    EXPECT_EQ(std::ranges::max(seen), 1);
    EXPECT_EQ(seen.back(), 0);
}

TEST_F(AgentsTest, AGroupFadesOutInRealTimeAndIsSwitchedOff) {
    const Ref<CanvasGroup> group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
    Time::SetTimeScale(0);
    CoroutineHandler::Start(Utils::FadeAction(group, -1, 1, Note("faded")));
    RunFor(0.5);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
    RunFor(0.6);
    EXPECT_FALSE(group->GetGameObject().IsActiveSelf());
    EXPECT_EQ(calls, Calls{"faded"});
}

} // namespace
} // namespace Qor
