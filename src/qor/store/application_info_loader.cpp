#include "qor/store/application_info_loader.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/application.h"
#include "qor/core/catched_exception.h"
#include "qor/core/settings.h"
#include "qor/core/text_utils.h"
#include "qor/store/store_page.h"

namespace Qor::AppStore {

namespace {

struct LanguageCodes {
    Language language;
    std::string_view android, ios;
};

constexpr LanguageCodes languageCodes[] = {
    {Language::Arabic, "ar", "bh"},     {Language::Chinese, "zh", "hk"},
    {Language::Czech, "cs", "cz"},      {Language::Danish, "da", "dk"},
    {Language::Dutch, "nl", "nl"},      {Language::Finnish, "fi", "fi"},
    {Language::French, "fr", "fr"},     {Language::German, "de", "de"},
    {Language::Greek, "el", "gr"},      {Language::Italian, "it", "it"},
    {Language::Japanese, "ja", "jp"},   {Language::Korean, "ko", "kr"},
    {Language::Norwegian, "no", "no"},  {Language::Polish, "pl", "pl"},
    {Language::Portuguese, "pt", "pt"}, {Language::Romanian, "ro", "ro"},
    {Language::Russian, "ru", "ru"},    {Language::Spanish, "es", "es"},
    {Language::Swedish, "sv", "se"},    {Language::Thai, "th", "th"},
    {Language::Turkish, "tr", "tr"}};

/// A page longer than this begins with scripts, which are passed over.
constexpr size_t longPageBytes = 400'000;
constexpr size_t scriptBytes = 350'000;

std::string Shorten(const std::string& description) {
    size_t position = 0, cut = 0;
    for (int read = 0; position < description.size(); ++read) {
        if (read == 95) cut = position;
        if (read == 100) return description.substr(0, cut) + "...";
        DecodeUtf8(description, position);
    }
    return description;
}

// Each of these reads one field of an Android page. A field that is not there is passed over,
// except for the icon; one that begins and never ends means that the page was cut, and gives false.

bool ReadIcon(StorePage& page, ApplicationInfo& info) {
    while (page.SkipPast(R"(<img src=")")) {
        info.artworkUrl100 = page.TakeUntil("\"").value_or("");
        if (info.artworkUrl100.find("=w240") != std::string::npos) return true;
    }
    return false;
}

bool ReadName(StorePage& page, ApplicationInfo& info) {
    if (!page.SkipPast(R"(itemprop="name">)")) return true;
    const auto name = page.SkipPast(">") ? page.TakeUntil("<") : std::nullopt;
    if (name) info.trackName = Utils::UnencodeHtml(*name);
    return name.has_value();
}

bool ReadDeveloper(StorePage& page, ApplicationInfo& info) {
    const std::string prefix(ApplicationInfo::androidAccountIdPrefix);
    if (!page.SkipPast("href=\"/" + prefix)) return true;
    const auto id = page.TakeUntil("\"");
    if (id) info.artistId = prefix + *id;
    return id.has_value();
}

bool ReadScreenshot(StorePage& page, ApplicationInfo& info) {
    if (!page.SkipPast("data-screenshot-item-index=") || !page.SkipPast("srcset=\"")) return true;
    const auto url = page.TakeUntilAnyOf(" \"");
    if (url) info.SetImageURL(*url);
    return url.has_value();
}

bool ReadDescription(StorePage& page, ApplicationInfo& info) {
    if (!page.SkipPast(R"(<meta itemprop="description" )")) return true;
    const auto text = page.SkipPast("content=\"") ? page.TakeUntil("\">") : std::nullopt;
    if (text) info.description = Shorten(*text);
    return text.has_value();
}

bool ReadVersion(StorePage& page, ApplicationInfo& info) {
    if (!page.SkipPast(">Current Version<")) return true;
    const auto version = page.SkipToCharacterBefore(".") ? page.TakeUntil("<") : std::nullopt;
    if (version) info.version = *version;
    return version.has_value();
}

void KeepForInspection(const StorePage& page) {
    Utils::Try("Save wrong Application page", [&] {
        WriteFile(Application::TemporaryCachePath() + "/LastPageAdContent.data", page.Text());
    });
}

std::string LookupURL(std::string_view query, std::string_view id, Language language) {
    return fmt::format("{}/{}{}{}", QorSettings::settings().ios_lookup_url,
                       ApplicationInfoLoader::GetLanguageISO2(language, Platform::iOS), query, id);
}

} // namespace

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, Language language) {
    return fmt::format("{}/store/apps/details?id={}&hl={}",
                       QorSettings::settings().android_store_url, appId,
                       GetLanguageISO2(language, Platform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view appId, Language language) {
    return LookupURL("/lookup?bundleId=", appId, language);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view iTunesId,
                                                              Language language) {
    return LookupURL("/lookup?id=", iTunesId, language);
}

std::string_view ApplicationInfoLoader::GetLanguageISO2(Language language, Platform platform) {
    const bool android = platform == Platform::Android;
    for (const LanguageCodes& codes : languageCodes) {
        if (codes.language == language) return android ? codes.android : codes.ios;
    }
    return android ? "en" : "us";
}

std::shared_ptr<WebRequest> ApplicationInfoLoader::LoadAppInfo(std::string url) {
    auto request = StorePage::Request(
        std::move(url),
        [self = shared_from_this()](const WebRequest* done) { self->OnCompleted(done); });
    _operation = request;
    return request;
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::string_view bytes) {
    StorePage page(bytes, bytes.size() > longPageBytes ? scriptBytes : 0);
    if (!_info) _info.emplace();
    for (const auto read :
         {ReadIcon, ReadName, ReadDeveloper, ReadScreenshot, ReadDescription, ReadVersion}) {
        if (read(page, *_info)) continue;
        Log::Warning("Parse wrong Applciation page");
        KeepForInspection(page);
        _info.reset();
        break;
    }
    return _info;
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseiOSPage(std::string_view bytes) {
    AppiOSLookup lookup;
    Utils::Try("Parse iOS lookup",
               [&] { lookup = FromJson<AppiOSLookup>(Json::Parse(StorePage(bytes).Text())); });
    if (!lookup.results.empty()) return lookup.results.front();

    Log::Error("AppiOSLookup is empty");
    return std::nullopt;
}

void ApplicationInfoLoader::OnCompleted(const WebRequest* request) {
    const std::optional<ApplicationInfo> result = request ? Read(*request) : std::nullopt;
    // A callback may ask again, and then joins this download.
    while (!onLoaded.IsEmpty()) std::exchange(onLoaded, {})(result);
    _operation.reset();
}

std::optional<ApplicationInfo> ApplicationInfoLoader::Read(const WebRequest& request) {
    if (!request.Error().empty()) {
        Log::Warning("Load Application Page error:{}", request.Error());
        return std::nullopt;
    }
    if (request.Body().empty()) {
        Log::Error("Application info loaded empty data");
        return std::nullopt;
    }
    _info = _platform == Platform::Android ? ParseAndroidPage(request.Body())
                                           : ParseiOSPage(request.Body());
    return _info;
}

} // namespace Qor::AppStore
