/*
 * Checks the work that a scene change has to wait for, such as downloads. Loadables are registered
 * with the loader; the next transition runs them in turn, counts them in its progress, shows their
 * bytes in a toast and then goes on to its target. A test holds the transition with a loadable
 * that is not done, looks at the state, and lets it go by raising its share or removing it.
 */
#include "qor/gui/service_message.h"
#include "qor/scenes/loadable_async_operation.h"
#include "qor/scenes/loadable_object.h"
#include "qor/scenes/scene_fixture.h"

namespace Qor {
namespace {

/// Works until the test says that it is through, or fails after a frame.
struct Download : LoadableObject {
    explicit Download(std::string name = "download", std::int64_t bytes = 0)
        : LoadableObject(std::move(name)) {
        content_length = bytes;
    }

    float progress() const override { return share; }
    // Each start is counted. The share is read anew in every frame, so a test can end the work
    // from outside by setting it to 1.
    Routine GetInstruction() override {
        ++runs;
        co_yield NextFrame();
        if (fails) Fail();
        while (share < 1) co_yield NextFrame();
    }

    float share = 0.5f;
    bool fails = false;
    int runs = 0;
};

/// Never gets done, as its routine always throws.
struct Hopeless : Download {
    Routine GetEnumerator() override { return GetInstruction(); }
};

using LoadableTest = SceneTest;

TEST(Loadables, ByteCountsUseTheUnitOfTheTotal) {
    constexpr std::int64_t mega = 1 << 20;
    // The total picks the unit for both numbers: 1024 bytes are 1 Kb, while 1023 stay bytes. At
    // most two decimals are kept, so 0.125 becomes 0.12. Gb is the largest unit, which is why 2^40
    // of 2^41 bytes reads 1024/2048.
    EXPECT_EQ(LoadableObject::BytesToString(mega * 3 / 2, mega * 13 / 4), "1.5/3.25 Mb");
    EXPECT_EQ(LoadableObject::BytesToString(128, 1024), "0.12/1 Kb");
    EXPECT_EQ(LoadableObject::BytesToString(5, 1023), "5/1023 b");
    EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
    EXPECT_EQ(LoadableObject::BytesToString(mega * mega, 2 * mega * mega), "1024/2048 Gb");
}

TEST(Loadables, OnlyWellFormedSecureAddressesAreDownloaded) {
    // The scheme may be in any case, and a port and a query are allowed. Plain http, a missing
    // host, a space and a relative path are refused.
    EXPECT_TRUE(Download("HTTPS://host:8/a?b").IsValidURL());
    for (const char* bad : {"http://host/a", "https://", "https:///a", "https://a b", "Text/a"}) {
        EXPECT_FALSE(Download(bad).IsValidURL()) << bad;
    }
}

TEST_F(LoadableTest, TheyRunInTurnAndShareTheProgressAndTheToast) {
    const auto first = std::make_shared<Download>("first", 2048);
    const auto second = std::make_shared<Download>("second");
    // Registering twice must not run it twice, which the count of runs at the end confirms.
    // Removing an unknown name does nothing.
    first->LoadForNextScene().LoadForNextScene();
    Loader::RemoveLoadable("unknown");
    second->LoadForNextScene();
    Loader::SwitchToScene("Shop");

    RunFor(2);
    // The bar has three equal parts, the scene's own and one for each loadable. The first is half
    // done: 0.5 / 3, or 1 of its 2 Kb in the toast.
    EXPECT_FLOAT_EQ(progress.back(), 0.5f / 3);
    EXPECT_EQ(second->runs, 0);
    EXPECT_EQ(FindObject("ServiceMessage/Message")->GetComponent<Text>()->GetText(),
              "1/2 Kb Please wait, the update is downloading.");

    first->share = 1;
    RunFor(2);
    // Two parts are through and the last is at one half: (1 + 1 + 0.5) / 3. The bar gets there in
    // small steps, none of 0.017 or more.
    EXPECT_FLOAT_EQ(progress.back(), 2.5f / 3);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_LT(progress[i] - progress[i - 1], 0.017f);
    // The second has no byte count, so the toast is gone although the work goes on.
    EXPECT_FALSE(FindObject("ServiceMessage"));
    EXPECT_EQ(Current(), "Home");

    second->share = 1;
    Finish();
    EXPECT_EQ(Current(), "Shop");
    EXPECT_EQ(first->runs, 1);
}

TEST_F(LoadableTest, EveryKindOfTransitionWaitsUnlessToldNotTo) {
    const Action<> kinds[] = {[] { Loader::SwitchToScene("Shop"); },
                              [] { Loader::SwitchViaEmpty("Home"); },
                              [] { Loader::SimulateTransition([] {}, Action<>()); },
                              [] { Loader::SimulateTransition("Level", nullptr); }};
    for (const Action<>& start : kinds) {
        const AsyncOperation work = AsyncOperation::Begin();
        // The test keeps no pointer to the loadable, so the loader has to keep it alive until the
        // work is done.
        std::make_shared<LoadableAsyncOperation>(work)->LoadForNextScene();
        start();
        RunFor(2);
        EXPECT_EQ(Cover(), 1);
        work.Complete();
        Finish();
    }

    std::make_shared<Download>()->LoadForNextScene();
    // The download stays at one half for good, so Finish can succeed only because this transition
    // does not wait.
    Loader::SwitchToScene("Shop")->HandleILoadable(false);
    Finish();
}

TEST_F(LoadableTest, OneThatFailsIsLoggedAndLeftBehind) {
    const auto hopeless = std::make_shared<Hopeless>();
    const auto startedEarly = std::make_shared<Download>();
    hopeless->fails = startedEarly->fails = true;
    hopeless->LoadForNextScene();
    startedEarly->LoadOnZeroScene();

    Loader::SwitchToScene("Shop");
    Finish();
    EXPECT_EQ(Current(), "Shop");
    // A failed loadable is not tried again and does not stay in the queue, so the scene still
    // changes.
    EXPECT_EQ(hopeless->runs, 1);
    EXPECT_FALSE(Loader::IsResourcesAreWaiting());
    ExpectError("broken");
}

TEST_F(LoadableTest, OneThatIsNeededBySomeScenesJoinsOnlyTheWayThere) {
    const auto download = std::make_shared<Download>();
    download->SetNecessaryFor({"Shop"});
    Loader::SwitchToScene("Offer");
    Finish();
    EXPECT_EQ(download->runs, 0);

    Loader::SwitchToScene("Shop");
    RunFor(2);
    EXPECT_EQ(download->runs, 1);
    // The loadable is kept among the loader's offers while it is needed by a scene. Clearing that
    // empties the list, and the share then ends the run in progress.
    download->ClearNecessaryAll();
    download->share = 1;
    Finish();
    EXPECT_TRUE(Loader::OffersList().empty());
}

TEST_F(LoadableTest, OneThatIsRemovedWhileItRunsIsNoLongerWaitedFor) {
    std::make_shared<Download>("endless")->LoadForNextScene();
    Loader::SwitchToScene("Shop");
    RunFor(1);
    // Its share never reaches 1, so only the removal can end the wait.
    Loader::RemoveLoadable("endless");
    Finish();
}

} // namespace
} // namespace Qor
