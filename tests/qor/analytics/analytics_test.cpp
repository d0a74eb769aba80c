/*
 * Logs events through the manager and reads them back from the report file in the data folder.
 * Parameters are compared as dumped text, so field order and number form count as well as values.
 * The file outlives a restart, so counts add up within a test.
 */
#include "engine/device/device.h"
#include "engine/scene/scene_manager.h"
#include "qor/analytics/analytics_manager.h"
#include "sdk/local/report_file.h"
#include "support/framework_test.h"
#include "support/services_file.h"

namespace Qor {
namespace {

struct AnalyticsTest : FrameworkTest {
    std::vector<Json> Sent() const { return ReadReports(DataFolder() / "analytics.jsonl"); }
    // With nothing sent the index wraps round and at() throws, which fails the test instead of
    // comparing an empty record.
    std::string LastParameters() const { return Sent().at(Sent().size() - 1)["parameters"].Dump(); }
    static void Enter(const std::string& scene) {
        SceneManager::SetActiveScene(SceneManager::CreateScene(scene));
    }
};

TEST_F(AnalyticsTest, MessageTextsBecomeTypedFields) {
    // A part is a name and a value around a colon; a part without one becomes the message. Digits
    // with at most one point become numbers, so "007" gives 7, while "-1" and 5000000000, too big
    // for 32 bits, stay text. A repeated name takes the later value but keeps its first place.
    const std::pair<const char*, const char*> cases[] = {
        {"level:5;time:12.5;mode:hard;x", R"({"level":5,"time":12.5,"mode":"hard","message":"x"})"},
        {"score: 007;id:12a;;:", R"({"score":7,"id":"12a"})"},
        {"a:-1;b:1.2.3;c:5000000000;d:.", R"({"a":"-1","b":"1.2.3","c":"5000000000","d":"."})"},
        {"a:1;one;a:2:3;two", R"({"a":2,"message":"two"})"},
        {"", "{}"}};
    for (const auto& [message, parameters] : cases) {
        AnalyticsManager::LogEvent(AnalyticsEvents::Custom, message);
        EXPECT_EQ(LastParameters(), parameters);
    }
}

TEST_F(AnalyticsTest, LimitsCountCharactersAndNeverSplitOne) {
    const auto letters = [](int count) { return ReplaceAll(std::string(count, '.'), ".", "я"); };
    ExpectError("Param names can be 1..40 characters long!");
    AnalyticsManager::Log(letters(41), "refused");
    AnalyticsManager::Fields fields;
    // The leading space is trimmed, then 100 characters are kept: the "a" and 99 letters of two
    // bytes each.
    fields["text"] = " a" + letters(150);
    fields["big"] = 5'000'000'000;
    fields["flag"] = true;
    fields["none"] = nullptr;
    AnalyticsManager::Log(letters(40), fields);

    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]["event"], Json(letters(40)));
    EXPECT_EQ(LastParameters(),
              R"({"text":"a)" + letters(99) + R"(","big":5000000000,"flag":"True","none":0})");
}

TEST_F(AnalyticsTest, OnlyAPhoneSendsAndOnlyTheEditorChecksKeys) {
    for (const Platform platform : {Platform::Linux, Platform::Editor, Platform::iOS}) {
        Static<Device>().platform = platform;
        AnalyticsManager::Log("event", "a.b", 1);
    }
    ExpectError("Name: a.b");
    EXPECT_EQ(Logged("Name: a.b"), 1);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(AnalyticsTest, ScreenViewsAreNamedAndSampledByTheRemoteFactor) {
    AnalyticsManager::game_mode() = 3;
    Enter("Menu");
    Enter("None");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(LastParameters(), R"({"screen_class":"game.scene","screen_name":"Menu_3"})");

    // The first letter of this key is Cyrillic, so copy the key rather than retype it.
    WriteServices(DataFolder(),
                  R"({"remote": {"values": {"СuttingScreenViewEvent": 2000000000}}})");
    Restart();
    RunFor(0.5);
    Enter("Menu");
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(AnalyticsTest, TheReportFileIsBoundedAndKeepsTheNewest) {
    for (int i = 0; i < 4000; ++i) AnalyticsManager::Log("event", std::string(100, 'k'), i);
    // file_size throws for a missing file, so this also proves that the old file was made.
    for (const char* file : {"analytics.jsonl", "analytics.jsonl.old"})
        EXPECT_LE(std::filesystem::file_size(DataFolder() / file), ReportFile::mostBytes);
    EXPECT_THAT(LastParameters(), testing::EndsWith(":3999}"));
}

} // namespace
} // namespace Qor
