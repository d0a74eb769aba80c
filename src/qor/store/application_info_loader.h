#pragma once

#include "engine/core/event.h"
#include "qor/localization/languages.h"
#include "qor/store/application_info.h"

namespace Qor::AppStore {

/// Downloads and reads one application's page in a store. Make it with `std::make_shared`; it then
/// lasts until its download has ended.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    /// `info` is what is known already, for an Android page to add to.
    explicit ApplicationInfoLoader(Platform platform, std::optional<ApplicationInfo> info = {})
        : _platform(platform), _info(std::move(info)) {}

    static std::string GetAndroidAppInfoURL(std::string_view appId, Language language);
    static std::string GetiOSAppInfoURL(std::string_view appId, Language language);
    static std::string GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, Language language);
    /// The Android store goes by languages, and the iOS store by countries.
    static std::string_view GetLanguageISO2(Language language, Platform platform);

    std::shared_ptr<WebRequest> LoadAppInfo(std::string url);
    /// Null unless a download runs.
    std::shared_ptr<WebRequest> operation() const { return _operation.lock(); }

    /// None, with the reason logged, for a page that is not what it should be.
    std::optional<ApplicationInfo> ParseAndroidPage(std::string_view bytes);
    static std::optional<ApplicationInfo> ParseiOSPage(std::string_view bytes);

    /// Raised and emptied when a download ends; with none when it has failed.
    Event<const std::optional<ApplicationInfo>&> onLoaded;

private:
    struct AppiOSLookup {
        std::vector<ApplicationInfo> results;
        RECORD_FIELDS(results);
    };

    void OnCompleted(const WebRequest* request);
    std::optional<ApplicationInfo> Read(const WebRequest& request);

    std::weak_ptr<WebRequest> _operation;
    Platform _platform;
    std::optional<ApplicationInfo> _info;
};

} // namespace Qor::AppStore
