/*
 * Tests how store links are built and how records of applications are read from store pages,
 * lookup replies and files. StoreInfoTest hands text straight to the parsers or puts files where
 * the code looks for them. StoreThreadTest sends the real requests to a local HTTPS server and
 * runs frames until the answer arrives. Both check that broken input gives no record and that a
 * good record already held is kept.
 */
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "qor/core/core_fixture.h"
#include "qor/core/settings.h"
#include "qor/store/account_info.h"
#include "qor/store/application_info_loader.h"
#include "qor/store/const_settings.h"
#include "support/https_server.h"

namespace Qor {

namespace {

using Record = std::optional<ApplicationInfo>;
using StoreInfoTest = CoreTest;

// The smallest page with all the fields. It also holds traps: a logo of another size before the
// icon, an entity in the name, a scale behind the screenshot's address, and bare quotes inside the
// description.
const std::string androidPage = R"(<img src="logo=w48"><img src="https://x/icon=w240-h480">
    <h1 itemprop="name"><span>Pet&#39; Garden</span></h1><a href="/store/apps/dev?id=77">Us</a>
    <div data-screenshot-item-index="0"><img srcset="https://x/shot 2x"></div>
    <meta itemprop="description" name="d" content="Grow "pets"">
    <div>Current Version</div><span>2.5.1</span>)";

Record ParseAndroid(std::string_view page) {
    return ApplicationInfoLoader(Platform::Android).ParseAndroidPage(page);
}

TEST_F(StoreInfoTest, LinksVersionsAndIconPaths) {
    EXPECT_EQ(ConstSettings::GetVersionNumber("1.10.0"), 1100);
    // A text without a usable version, or with parts this large, gives 1 and not an error.
    for (const char* bad : {"", "beta", "99.999.999.999"})
        EXPECT_EQ(ConstSettings::GetVersionNumber(bad), 1);

    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=" + Application::PackageId() +
                  "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqor_referral");
    // Without a source the whole referrer is left out, even though a medium is given.
    EXPECT_EQ(ConstSettings::GetUTMLink("a.b", "", "medium"), "market://details?id=a.b");

    const std::string folder = Application::PersistentDataPath() + "/QorPromo/";
    // Only the text before the first slash names the file, so "a/b/c" becomes a.png. "../../prefs"
    // becomes "...png", which is ".." and the extension, and the path stays inside the folder.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("a/b/c"), folder + "a.png");
    EXPECT_EQ(ConstSettings::GetStorageIconPath("../../prefs"), folder + "...png");
    // The length of 3 keeps the null byte in the string; without it the text would end at the two
    // dots and test something else.
    for (const std::string& bad : Calls{"", "..\\up", std::string("..\0", 3)}) {
        EXPECT_FALSE(ConstSettings::GetStorageIconPath(bad));
    }
}

TEST_F(StoreInfoTest, TheLinkOnIosNeedsARecordOfThisApplication) {
    options.platform = Platform::iOS;
    const auto linkWith = [this](const std::string& bundleId) {
        WriteAsset("iOSAppStoreInfo.json",
                   fmt::format(R"({{"trackId": "42", "bundleId": "{}"}})", bundleId));
        // The restart makes the application read the file just written, since a record from the
        // previous start could otherwise answer.
        Restart();
        return ConstSettings::GetApplicationMarketURL();
    };
    // The record belongs to another bundle, so there is no link rather than a link to the wrong
    // application.
    EXPECT_EQ(linkWith("com.example.other"), "");
    ExpectError("ConstSettings: GetMarketURL( app_alias ) is empty");

    // The cached record cannot be parsed. That is logged, and the record among the assets supplies
    // the number 42.
    WriteFile(Application::TemporaryCachePath() + "/AppStoreInfo.json", "{broken");
    ExpectError("Read AppStore Info from Cache");
    EXPECT_EQ(linkWith(Application::PackageId()), "https://apps.example.com/us/app/id42");
}

TEST_F(StoreInfoTest, AnAndroidPageGivesItsFields) {
    // The first image has the right size but no usable address, and 400,000 spaces put the real
    // fields far into the page.
    const std::string decoy = R"(<img src="script=w240">)" + std::string(400'000, ' ');
    const Record info = ParseAndroid(decoy + androidPage);
    ASSERT_TRUE(info);
    // The entity is dropped from the name, the account loses its leading slash, the screenshot
    // loses its "2x", and the quotes inside the description survive.
    EXPECT_EQ((Calls{info->iconURL(), info->name(), info->accountId(), info->imageURL(),
                     info->description, info->version}),
              (Calls{"https://x/icon=w240-h480", "Pet Garden", "store/apps/dev?id=77",
                     "https://x/shot", "Grow \"pets\"", "2.5.1"}));

    // Each of these letters takes two bytes in UTF-8, so the limit must count letters and not
    // bytes. 100 letters stay whole, while 101 are cut to 95 and three dots.
    const auto letters = [](int count) { return ReplaceAll(std::string(count, '.'), ".", "ж"); };
    for (const auto& [length, expected] :
         {std::pair(100, letters(100)), {101, letters(95) + "..."}}) {
        const std::string page = ReplaceAll(androidPage, "Grow \"pets\"", letters(length));
        EXPECT_EQ(ParseAndroid(page).value().description, expected);
    }
}

TEST_F(StoreInfoTest, ACutOrHostilePageNeverGivesHalfAField) {
    // Each text marks where the page ends, just before it. Cutting at ".5.1" leaves "2" with no
    // closing tag, and that must not pass for a version. Cutting at "<img" leaves an empty page.
    for (const char* cutAt : {"<img", "-h480", " Garden", "77", "shot 2x", "pets", ".5.1"}) {
        EXPECT_FALSE(ParseAndroid(androidPage.substr(0, androidPage.find(cutAt)))) << cutAt;
    }
    EXPECT_FALSE(ParseAndroid(R"(<img src="=w240">Current Version<.)"));
    // The byte ff cannot occur in UTF-8, and c3 begins a letter that never ends.
    EXPECT_FALSE(ParseAndroid("<img src=\"\xff\xc3"));
    EXPECT_TRUE(IsFile(Application::TemporaryCachePath() + "/LastPageAdContent.data"));
    // A page that ends between two fields still gives a record, here with an empty version. That
    // sets it apart from the cuts inside a field above.
    EXPECT_EQ(ParseAndroid(androidPage.substr(0, androidPage.find("<meta"))).value().version, "");

    // The replies are empty, unclosed, null, without a result, and with a number where the version
    // should be text.
    for (const char* reply :
         {"", "[", "null", R"({"results": []})", R"({"results": [{"version": 1}]})"}) {
        EXPECT_FALSE(ApplicationInfoLoader::ParseiOSPage(reply)) << reply;
    }
    AllowError("Parse iOS lookup");
    ExpectError("AppiOSLookup is empty");
}

// Points all three store addresses at the local server, so that each request can be given a chosen
// reply and counted afterwards.
class StoreThreadTest : public CoreTest {
protected:
    void Register() override {
        CoreTest::Register();
        server.Trust();
        QorSettingsData& settings = QorSettings::settings();
        settings.android_store_url = settings.ios_store_url = settings.ios_lookup_url =
            server.Url();
    }

    void ServeAndroid(HttpsServer::Reply reply) {
        // The reply is bound to this exact path and query, so a request with another id or
        // language does not get it.
        server.Serve("/store/apps/details?id=" + Application::PackageId() + "&hl=en", reply);
    }

    /// The version in the record that an update answers with.
    std::string Update(bool force) {
        // An empty optional means that no answer has come yet, while "none" is an answer without a
        // record. The callback writes to this local, so the method waits here for it.
        std::optional<std::string> version;
        ApplicationInfo::UpdateCurrent(
            [&](const Record& info) { version = info ? info->version : "none"; }, force);
        EXPECT_TRUE(RunUntil([&] { return version.has_value(); }));
        return version.value_or("");
    }

    HttpsServer server;
};

TEST_F(StoreThreadTest, OneDownloadServesEveryCallerForTwoDays) {
    ServeAndroid({.body = androidPage});
    const auto note = [this](const Record& info) {
        // The suffix shows whether the cache file was there when the callback ran, which makes the
        // order of answering and saving visible.
        const bool cached = IsFile(Application::TemporaryCachePath() + "/AppStoreInfo.json");
        calls.push_back(info.value().bundleId + (cached ? " cached" : ""));
    };
    const auto request = ApplicationInfo::UpdateCurrent([&](const Record& info) {
        note(info);
        // Asks again from inside the first callback. This caller must be answered too, without a
        // second download.
        ApplicationInfo::UpdateCurrent(note);
    });
    // A forced update joins the request that is already running instead of starting its own.
    EXPECT_EQ(ApplicationInfo::UpdateCurrent(note, true), request);
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    const std::string id = Application::PackageId();
    // The first callback runs before the record is saved, the other two after it.
    EXPECT_EQ(calls, (Calls{id, id + " cached", id + " cached"}));
    EXPECT_NE(server.Requests().at(0).head.find("User-Agent: Mozilla/5.0"), std::string::npos);

    ServeAndroid({.body = ReplaceAll(androidPage, "2.5.1", "3.0")});
    // 47 hours are within the two days, so the old version is served. The next restart adds 2
    // hours, which makes 49, and the page is fetched again.
    Restart(47 * 3600);
    EXPECT_EQ(Update(false), "2.5.1");
    Restart(2 * 3600);
    EXPECT_EQ(Update(false), "3.0");
    // One request for the three callers above and one after the cache expired; the update at 47
    // hours sent none.
    EXPECT_EQ(server.Requests().size(), 2);

    // A server error, an empty body and a page without a matching icon each answer "none", and the
    // record with 3.0 stays current.
    for (const HttpsServer::Reply& bad :
         {HttpsServer::Reply{.status = 500}, {}, {.body = R"(<img src="logo=w48">)"}}) {
        ServeAndroid(bad);
        EXPECT_EQ(Update(true), "none");
        EXPECT_EQ(ApplicationInfo::GetCurrent().value().version, "3.0");
    }
    ExpectError("Application info loaded empty data");
}

TEST_F(StoreThreadTest, TheIosLookupGivesTheNumberForTheLink) {
    options.platform = Platform::iOS;
    Restart();
    // The trackId is larger than a 32-bit integer can hold and must reach the link digit for
    // digit.
    server.Serve("/us/lookup?bundleId=" + Application::PackageId(),
                 {.body = fmt::format(R"({{"resultCount": 1, "results": [{{"trackId": 1234567890123,
                      "artistId": 7, "version": "1.1", "price": 0, "bundleId": "{}"}}]}})",
                                      Application::PackageId())});
    EXPECT_EQ(Update(false), "1.1");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), server.Url("/us/app/id1234567890123"));
}

TEST_F(StoreThreadTest, ADeveloperPageGivesTheFirstAppWithinItsWindow) {
    const auto find = [this](Platform platform, const std::string& account, std::string target,
                             std::string body) {
        server.Serve(target, {.body = body});
        std::string found = "pending";
        // The AccountInfo is a temporary that is gone after this statement, so the answer must not
        // depend on it. The callback writes to found, hence the wait before returning.
        AccountInfo(platform, [&](const auto& id) {
            found = id.value_or("none");
        }).LoadMostImportantApp(account);
        EXPECT_TRUE(RunUntil([&] { return found != "pending"; }));
        return found;
    };
    const auto android = [&](std::string body) {
        return find(Platform::Android, "store/apps/dev?id=7", "/store/apps/dev?id=7&hl=en", body);
    };
    const std::string link = R"(<a href="/store/apps/details?id=)";
    const std::string head = link + "menu\"" + std::string(190'000, ' ');
    // The link near the start of the page must be passed over for the later one. One space
    // decides: with 20,000 characters behind it com.a is found, with 19,999 it is not.
    EXPECT_EQ(android(head + link + "com.a\"" + std::string(20'000, ' ')), "com.a");
    EXPECT_EQ(android(head + link + "com.a\"" + std::string(19'999, ' ')), "none");
    EXPECT_EQ(android(link + "com.a\""), "none");

    // The quotes are written as entities, as in data embedded in a page, and the number must be
    // found between them.
    const std::string app = server.Url("/us/app/x") + " &quot;targetId&quot;:&quot;55&quot;";
    EXPECT_EQ(find(Platform::iOS, "7", "/us/developer/id7",
                   std::string(15'000, ' ') + app + std::string(85'000, ' ')),
              "55");
    // The server has a reply for another path only, so the page of this account cannot be loaded.
    EXPECT_EQ(find(Platform::iOS, "8", "/elsewhere", ""), "none");
}

} // namespace

} // namespace Qor
