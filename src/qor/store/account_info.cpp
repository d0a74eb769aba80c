#include "qor/store/account_info.h"

#include "engine/core/log.h"
#include "qor/core/settings.h"
#include "qor/store/store_page.h"

namespace Qor::AppStore {

namespace {

std::optional<std::string> FindAndroidApp(std::string_view bytes) {
    StorePage page(bytes, 190'000, 20'000);
    if (!page.SkipPast(R"(<a href="/store/apps/details?id=)")) return std::nullopt;
    return page.TakeUntil("\"");
}

std::optional<std::string> FindiOSApp(std::string_view bytes) {
    StorePage page(bytes, 15'000, 85'000);
    const bool found = page.SkipPast(QorSettings::settings().ios_store_url + "/us/app/") &&
                       page.SkipPast("&quot;targetId&quot;:&quot;");
    return found ? page.TakeUntil("&quot;") : std::nullopt;
}

} // namespace

std::shared_ptr<WebRequest> AccountInfo::LoadMostImportantApp(std::string_view accountID) const {
    const QorSettingsData& settings = QorSettings::settings();
    std::string url = _platform == Platform::Android
                          ? fmt::format("{}/{}&hl=en", settings.android_store_url, accountID)
                          : fmt::format("{}/us/developer/id{}", settings.ios_store_url, accountID);
    return StorePage::Request(std::move(url), [self = *this](const WebRequest* done) {
        self._result(self.FindApp(done));
    });
}

std::optional<std::string> AccountInfo::FindApp(const WebRequest* request) const {
    if (!request) {
        Log::Warning("Load Account page with NULL operation");
        return std::nullopt;
    }
    if (!request->Error().empty()) {
        Log::Warning("Load Account page error:{}", request->Error());
        return std::nullopt;
    }
    return _platform == Platform::Android ? FindAndroidApp(request->Body())
                                          : FindiOSApp(request->Body());
}

} // namespace Qor::AppStore
