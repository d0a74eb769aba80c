/*
 * Checks how texts get from an asset, a download or a cache into the table that GetString reads.
 * Parsers are tested directly on strings; the other tests place files or serve them over HTTPS,
 * start the framework and compare the text of the key "play". Assets and settings have to be
 * written before the start that reads them, and a download needs some frames before its text
 * shows.
 */
#include "engine/core/files.h"
#include "qor/core/core_fixture.h"
#include "qor/localization/csv_reader.h"
#include "qor/localization/loadable_lang_text.h"
#include "qor/localization/localization_manager.h"
#include "qor/scenes/scene_loader_base.h"
#include "support/https_server.h"

namespace Qor {
namespace {

using Texts = LocalizationManager;
using TextTableTest = CoreTest;

// Doubled braces are the format's escape for single ones. The text goes in as it is, so it must
// not hold a quote or a backslash that JSON would need escaped.
std::string Table(std::string_view play) {
    return fmt::format(R"({{"data": [{{"key": "play", "text": "{}"}}]}})", play);
}

TEST_F(TextTableTest, AllThreeLayoutsGiveTheSameTable) {
    // The keys "a" and "A" differ only in case and must stay two entries. In the last layout the
    // English column is found by its header, the quoted comma belongs to the text, the backslash
    // is dropped, the row without a key is skipped, a lone \r ends a line, and 007 is read as a
    // number and gives "7".
    const std::pair<TextFormat, const char*> documents[] = {
        {TextFormat::JsonSeveralRoot,
         R"({"data": [{"key": "a", "text": "Hello, world"}, {"key": "A", "text": "7"}]})"},
        {TextFormat::XmlSingleRoot, R"(<LocalizationText><data><String key="a" text="Hello, world"/>
                                       <String key="A" text="7"/></data></LocalizationText>)"},
        {TextFormat::Obsolete,
         "Keys,Thai,English\r\na,x,\"Hel\\lo, world\"\n\r,skipped\rA,y,007\n"},
    };
    for (const auto& [format, document] : documents) {
        std::optional<LocalizationText> table;
        ASSERT_TRUE(LocalizationText::TryParse(document, format, table, "English"));
        EXPECT_EQ(table->data.size(), 2);
        EXPECT_EQ(table->Get("a", ""), "Hello, world");
        EXPECT_EQ(table->Get("A", ""), "7");
        // A missing key gives the caller's default, here "Play". With an empty default it gives
        // "####" instead, and the key is logged.
        EXPECT_EQ(table->Get("b", "Play"), "Play");
        EXPECT_EQ(table->Get("c", ""), "####");
    }
    ExpectError("Text with key 'c'  does not exist .");

    std::optional<LocalizationText> table;
    // An empty text, a header without rows, and a table that has no column for the language asked
    // for.
    for (const char* unusable : {"", "Keys,English", "Keys,Thai\na,b"}) {
        EXPECT_FALSE(LocalizationText::TryParse(unusable, TextFormat::Obsolete, table, "English"));
    }
}

TEST(CSVReader, TellsNumbersFromTextsAndCopesWithHostileInput) {
    const auto rows = CSVReader::Read("a,b,c,d,e\n-5,1.50,99999999999,nan\nx\"y,z,w");
    using Value = CSVReader::Value;
    // A whole number becomes an integer if it fits: 99999999999 is above 2147483647 and becomes a
    // double. The word "nan" stays a text, although common number parsers accept it. The first row
    // has four fields for five columns, so "e" is absent. In the second row a quote inside a field
    // opens no quotation, so "b" is still "z".
    EXPECT_EQ(*rows.at(0).Find("a"), Value(-5));
    EXPECT_EQ(*rows.at(0).Find("b"), Value(1.5));
    EXPECT_EQ(*rows.at(0).Find("c"), Value(99999999999.0));
    EXPECT_EQ(*rows.at(0).Find("d"), Value("nan"));
    EXPECT_FALSE(rows.at(0).Find("e"));
    EXPECT_EQ(*rows.at(1).Find("b"), Value("z"));

    // Each of these would take a quadratic reader hours.
    std::string hostile = std::string(500'000, 'n') + "\n";
    for (int i = 0; i < 100'000; ++i) hostile += "\"\",";
    for (int i = 0; i < 50'000; ++i) hostile += "\n1";
    EXPECT_EQ(CSVReader::Read(hostile).size(), 50'001);
}

TEST_F(TextTableTest, InTheStartSceneTheTableComesWithTheFirstTransition) {
    WriteAsset("LanguageText/Textenglish.json", Table("Play"));
    options.firstScene = "InitScene";
    RestartWithSettings(R"("locale_text_format": "JsonSingleRoot")");
    // No table is loaded yet, so the default comes back and the early call is logged.
    EXPECT_EQ(Texts::GetString("play", "Default"), "Default");
    ExpectError("You try to get the string [play] early.");

    ASSERT_TRUE(RunUntil([] { return SceneLoaderBase::IsSceneActive("MainMenu"); }));
    EXPECT_EQ(Texts::GetString("play"), "Play");
}

TEST_F(TextTableTest, ALanguageWithABrokenTableGetsTheMainOne) {
    WriteAsset("LanguageText/Textenglish.json", Table("Play"));
    // A lone brace is not valid JSON, so the Russian file exists but can't be parsed, and the
    // English table takes its place.
    WriteAsset("LanguageText/Textrussian.json", "{");
    Languages::SetLanguage(Language::Russian);
    RestartWithSettings(R"("locale_text_format": "JsonSingleRoot")");

    EXPECT_EQ(Texts::GetString("play"), "Play");
    EXPECT_EQ(Logged("Text file for Russian not found !"), 1);
    ExpectError("could not read resources LanguageText/Textrussian");

    RestartWithSettings(R"("locale_text_format": "Obsolete")");
    // TryParse reads this layout, but the loader of language files refuses it, so no table is
    // loaded at all.
    EXPECT_EQ(Texts::loaded_text_lang(), Language::None);
    ExpectError("LoadableLangText are not supported text format Obsolete");
}

class TextDownloadThreadTest : public CoreTest {
protected:
    // The replies and the settings with the server's prefix must be ready before Start, which sets
    // off the first download. The three steps let it end, so each test begins with the English
    // table loaded and cached.
    void SetUp() override {
        server.Serve("/english.json", {.body = Table("Play")});
        server.Serve("/russian.json", {.body = Table("Играть")});
        WriteAsset("ProjectSettings.json", fmt::format(R"({{"locale_text_format": "JsonSingleRoot",
                                    "localized_text_path": {{"prefix": "{}"}}}})",
                                                       server.Url("/")));
        Start();
        Step(3);
    }

    void Register() override {
        CoreTest::Register();
        server.Trust();
    }

    // The cache path is made from the address without ".json": one that ends in /english gives the
    // file english1.0.0.t in CachedText.
    std::string CacheOf(const std::string& language) {
        return *LoadableLangText::GetCachePath(server.Url("/" + language));
    }

    HttpsServer server;
};

TEST_F(TextDownloadThreadTest, ATableIsDownloadedOnceAndThenComesFromTheCache) {
    EXPECT_EQ(Texts::GetString("play"), "Play");
    EXPECT_THAT(CacheOf("english"), testing::EndsWith("/CachedText/english1.0.0.t"));
    Restart();
    EXPECT_EQ(Texts::GetString("play"), "Play");
    // The one request is that of the first start; the restart sent none.
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(TextDownloadThreadTest, AMalformedCacheIsReplaced) {
    WriteFile(CacheOf("english"), R"({"data": [)");
    Restart();
    // The restart deletes the broken file at once. The new one comes with the download, hence the
    // further steps before the text and the file are checked.
    EXPECT_FALSE(IsFile(CacheOf("english")));
    Step(3);
    EXPECT_EQ(Texts::GetString("play"), "Play");
    EXPECT_EQ(ReadFile(CacheOf("english")), Table("Play"));
}

TEST_F(TextDownloadThreadTest, ABadDownloadIsReportedAndNotCached) {
    const HttpsServer::Reply replies[] = {{.body = "<html>"}, {.body = ""}, {.status = 500}};
    for (const auto& reply : replies) {
        server.Serve("/russian.json", reply);
        Languages::SetLanguage(Language::Russian);
        Step(3);
        EXPECT_EQ(Texts::GetString("play"), "Play");
        EXPECT_FALSE(IsFile(CacheOf("russian")));
        // Going back makes the next round's Russian a real change again, so that each of the three
        // replies is tried and logged.
        Languages::SetLanguage(Language::English);
    }
    EXPECT_EQ(Logged("Text file for Russian not found !"), 3);
}

TEST_F(TextDownloadThreadTest, ALateTableDoesNotReplaceTheChosenLanguages) {
    // Both changes happen before a frame passes, so the Russian table can only arrive once English
    // is chosen again. If it were taken over, the text would be "Играть".
    Languages::SetLanguage(Language::Russian);
    Languages::SetLanguage(Language::English);
    Step(3);
    EXPECT_EQ(Texts::GetString("play"), "Play");
}

TEST_F(TextTableTest, TheCacheFileStaysInItsFolder) {
    // The path is normalised first, as the parent of "CachedText/../c" would otherwise be named
    // ".." and not show where the file really lies.
    const auto folderOf = [](std::string_view url) {
        return std::filesystem::path(*LoadableLangText::GetCachePath(url))
            .lexically_normal()
            .parent_path()
            .filename();
    };
    for (const char* url : {"https://a/..", "https://a/b/../../../c", "https://a/..\\..\\c"}) {
        EXPECT_EQ(folderOf(url), "CachedText");
    }
}

} // namespace
} // namespace Qor
