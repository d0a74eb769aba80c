/*
 * Checks how remote values are fetched, typed and replaced by defaults, and when the handlers of
 * an update run. The values come from a services file in the data folder, so a test writes the
 * file, restarts and waits for the config to be updated. The last test puts in a source that
 * completes on another thread, while the handlers still run in a step of the main one.
 */
#include "qor/remote/remote_config.h"

#include <thread>

#include "qor/remote/config_service.h"
#include "support/framework_test.h"
#include "support/services_file.h"

namespace Qor {
namespace {

struct RemoteConfigThreadTest : FrameworkTest {
    void Register() override {
        if (withoutService) IRemoteValues::DefaultInstance() = nullptr;
    }
    // The file has to be there before the restart that reads it. IsUpdated also turns true after a
    // failed fetch or an ignored file, so the wait ends in those cases too.
    void RestartWith(std::string_view services) {
        WriteServices(DataFolder(), services);
        Restart();
        ASSERT_TRUE(RunUntil(&RemoteConfig::IsUpdated, 1));
    }

    bool withoutService = false;
};

TEST_F(RemoteConfigThreadTest, ValuesAreTypedAndOutlastAFailedFetch) {
    RestartWith(R"({"remote": {"values": {"n": 3, "huge": 5000000000, "on": true, "blank": "",
                                          "map": {"a": 1}}}})");
    // The new value 4 never arrives because the fetch fails, so the 3 of the run before is still
    // in use.
    RestartWith(R"({"remote": {"failFetch": true, "values": {"n": 4}}})");

    EXPECT_EQ(RemoteConfig::GetInt("n", 7), 3);
    // 5000000000 does not fit into an int of 32 bits, so the default is given and not a cut-off
    // number.
    EXPECT_EQ(RemoteConfig::GetInt("huge", 7), 7);
    EXPECT_TRUE(RemoteConfig::GetBool("on", false));
    // A blank value is still a value and does not give way to the default.
    EXPECT_EQ(RemoteConfig::GetString("blank", "default"), "");
    EXPECT_EQ(RemoteConfig::GetDictionary("map", {})["a"], Json(1));
    EXPECT_TRUE(RemoteConfig::GetDictionary("n", {}).empty());
    EXPECT_THROW(RemoteConfig::GetString("unknown", "", true), KeyNotFoundError);
}

TEST_F(RemoteConfigThreadTest, AMalformedServicesFileIsReportedAndIgnoredAsAWhole) {
    ExpectError("services.json is ignored");
    // The third text is valid JSON, but one unknown key is enough to drop the rest with it, so "n"
    // is not 1.
    for (const char* text : {"{", "[]", R"({"remote": {"values": {"n": 1}, "failFecth": true}})"}) {
        RestartWith(text);
        EXPECT_EQ(RemoteConfig::GetInt("n", 7), 7);
    }
    EXPECT_EQ(Logged("services.json is ignored"), 3);
}

TEST_F(RemoteConfigThreadTest, WithoutAServiceEveryValueIsItsDefault) {
    ExpectError("IRemoteValues");
    // Register reads the flag during the restart, so it has to be set first.
    withoutService = true;
    RestartWith("{}");
    EXPECT_EQ(RemoteConfig::GetInt("n", 7), 7);
    EXPECT_EQ(Logged("IRemoteValues"), 1);
}

/// Completes on a thread that nothing keeps in step with the main one.
struct RacingValues final : IRemoteValues {
    std::string GetString(const std::string&) const override { return {}; }
    void Fetch(Completion completion) override { fetch = std::jthread(completion, std::nullopt); }
    void Activate(Completion completion) override { completion(std::nullopt); }
    FetchStatus LastFetchStatus() const override { return FetchStatus::Success; }
    std::int64_t LastFetchTime() const override { return 0; }

    // A jthread joins when it is destroyed, so the source can't go away while its thread still
    // runs.
    std::jthread fetch;
};

TEST_F(RemoteConfigThreadTest, AHandlerAddedAroundTheCompletionRunsExactlyOnce) {
    RunFor(0.5); // The stand-in has to be through before it is replaced.
    for (int round = 0; round < 20; ++round) {
        const auto values = std::make_shared<RacingValues>();
        IRemoteValues::DefaultInstance() = values;
        const auto service = ConfigService::Start();

        int calls = 0;
        // The thread may complete before, between or after these additions. Twenty rounds of 200
        // give it many chances to fall in between.
        for (int i = 0; i < 200; ++i) service->OnUpdated() += [&] { ++calls; };
        // After the join the completion is surely over, so the next handler is a late one. None
        // has run yet, as they wait for the main thread's step, which then makes 200 + 1 calls.
        values->fetch.join();
        service->OnUpdated() += [&] { ++calls; };
        EXPECT_EQ(calls, 0);
        Step();
        ASSERT_EQ(calls, 201);
    }
}

} // namespace
} // namespace Qor
