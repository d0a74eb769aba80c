#include <thread>

#include "qor/gui/warning_panel.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/store/in_app_review.h"
#include "qor/store/in_app_update.h"
#include "sdk/app_review.h"
#include "sdk/app_update.h"
#include "sdk/local/local_settings.h"
#include "support/framework_test.h"
#include "support/services_file.h"

namespace Qor {
namespace {

struct PluginThreadTest : FrameworkTest {
    /// Launches the review, and answers how many links have been opened once it has ended.
    size_t Review() {
        int calls = 0;
        InAppReview::Launch([&] { ++calls; });
        EXPECT_TRUE(WarningPanel::IsShown());
        // In this time the review has to end, call back and take its warning panel down, whether
        // it succeeded or not.
        RunFor(1.5);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(FindObjectOfType<WarningPanel>());
        return GetHost().OpenedLinks().size();
    }

    void SwitchScene() {
        WriteAsset("Scenes/Next.json", "{}");
        SceneLoaderBase::SwitchToScene("Next");
    }
    static bool HasArrived() { return SceneLoaderBase::IsSceneActive("Next"); }
};

TEST_F(PluginThreadTest, AReviewThatCannotRunOpensTheStorePage) {
    // The links add up over the test: none for a review that runs, one after a failed launch, two
    // once there is no bridge at all.
    EXPECT_EQ(Review(), 0u);
    LocalSettings::Get().review.fail = true;
    EXPECT_EQ(Review(), 1u);
    ExpectError("Launch In-App review failed");
    IAppReviewBridge::DefaultInstance() = nullptr;
    EXPECT_EQ(Review(), 2u);
}

TEST_F(PluginThreadTest, TheFirstTransitionWaitsForADownload) {
    // 2097152 bytes are 2 * 1024 * 1024, which is why half of the download reads as "1/2 Mb".
    WriteServices(DataFolder(), R"({"update": {"downloadBytes": 2097152}})");
    Restart();
    const auto update = SceneLoaderBase::FindLoadable<InAppUpdateLoadable>();
    SwitchScene();
    ASSERT_TRUE(RunUntil([&] { return update->progress() >= 0.5f; }));
    EXPECT_EQ(update->GetProgressBytesString(), "1/2 Mb");
    EXPECT_FALSE(HasArrived());
    EXPECT_TRUE(RunUntil(HasArrived, 3));
}

TEST_F(PluginThreadTest, AFailingCheckEndsTheWait) {
    ExpectError("Check app version");
    // Without a bridge the check fails, and the scene must then arrive without any download.
    IAppUpdateBridge::DefaultInstance() = nullptr;
    SwitchScene();
    EXPECT_TRUE(RunUntil(HasArrived, 2));
}

TEST_F(PluginThreadTest, ProgressIsReadWhileThePluginWritesIt) {
    const auto update = std::make_shared<InAppUpdateLoadable>(nullptr);
    // The thread is declared after update and joins in its destructor, so update outlives it even
    // when an assertion leaves the test early.
    const std::jthread plugin([&] {
        update->BeginLoad(5000);
        for (int loaded = 0; loaded <= 5000; ++loaded) update->SetLoaded(loaded);
        // Loading 10 of a total of 0 must give a progress of 0, not the result of a division by
        // zero.
        update->BeginLoad(0);
        update->SetLoaded(10);
        update->Dispose();
    });
    while (!update->isDone()) {
        ASSERT_LE(update->progress(), 1);
        update->GetProgressBytesString();
    }
    EXPECT_EQ(update->progress(), 0) << "a total of 0";
}

} // namespace
} // namespace Qor
