#include "engine/async/task.h"

#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TaskTest = EngineTest;

Task<std::string> Later(std::string word, Wait wait) {
    co_await wait;
    if (word.empty()) throw std::runtime_error("bad task");
    co_return word;
}

Task<std::string> Shout(Task<std::string> source) {
    try {
        co_return co_await source + "!";
    } catch (const std::runtime_error&) {
        co_return "caught";
    }
}

class Mortal : public Component {
public:
    Task<std::string> DestroyItself(std::shared_ptr<int> local) {
        co_await NextFrame();
        Destroy(GetGameObject());
        co_await NextFrame();
        co_return Name() + std::to_string(*local);
    }

    Task<std::string> Relay(Task<std::string> source) { co_return Name() + co_await source; }
};

TEST_F(TaskTest, HandsResultsAndErrorsToThoseWhoAwait) {
    const auto good = Shout(Later("hello", WaitForSeconds(0.5)));
    const auto bad = Shout(Later("", NextFrame()));
    EXPECT_EQ(Shout(Later("now", WaitUntil([] { return true; }))).Result(), "now!");
    EXPECT_FALSE(good.IsDone());
    Step(30);
    EXPECT_EQ(good.Result(), "hello!");
    EXPECT_EQ(bad.Result(), "caught");
}

TEST_F(TaskTest, LogsAnErrorThatNobodyAwaits) {
    Later("", NextFrame());
    Step();
    EXPECT_EQ(Logged("bad task"), 1);
    ExpectError("bad task");
}

TEST_F(TaskTest, EndsQuietlyWithItsOwnerAndFreesItsLocals) {
    const Ref<Mortal> mortal = GameObject::Create("Mortal")->AddComponent<Mortal>();
    const auto local = std::make_shared<int>();
    const TaskCompletionSource<std::string> source;
    const auto awaiting = Shout(mortal->DestroyItself(local));
    const auto relay = mortal->Relay(source.GetTask());
    Step();
    source.TrySetResult("too late");
    Step();

    EXPECT_THROW(awaiting.Result(), OperationCanceled);
    EXPECT_TRUE(relay.HasFailed());
    EXPECT_EQ(local.use_count(), 1);
    EXPECT_EQ(TaskFrame::Count(), 0);
}

TEST_F(TaskTest, CanBeCancelledOrCompletedByHand) {
    const CancellationToken token;
    const auto canceled = Later("never", WaitForSeconds(100).WithCancellation(token));
    token.Cancel();
    Step();
    EXPECT_THROW(canceled.Result(), OperationCanceled);

    const TaskCompletionSource<std::string> source;
    const auto first = Shout(source.GetTask()), second = Shout(source.GetTask());
    EXPECT_TRUE(source.TrySetResult("once"));
    EXPECT_FALSE(source.TrySetResult("twice"));
    EXPECT_EQ(first.Result() + second.Result(), "once!once!");
}

} // namespace
} // namespace Engine
