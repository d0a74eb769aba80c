/*
 * Builds store links, a version number and an icon path from the settings and the running
 * application. A market link starts with `GetApplicationAlias`, gets the platform's form in
 * `GetMarketURL` and its campaign details in `GetUTMLink`. An unknown alias travels as empty text,
 * and each later step then gives empty text too.
 */
#include "qor/store/const_settings.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/application.h"
#include "qor/core/catched_exception.h"
#include "qor/core/settings.h"
#include "qor/store/application_info.h"

namespace Qor {

std::string ConstSettings::qorDataURL() {
    return QorSettings::settings().maker_data_url;
}

std::string ConstSettings::qorDataAlternativeURL() {
    return QorSettings::settings().maker_data_alternative_url;
}

std::string ConstSettings::qorDataFolderURL() {
    return QorSettings::settings().maker_data_folder_url;
}

std::string ConstSettings::appleStoreUrl() {
    return QorSettings::settings().ios_store_url + "/us/app/id";
}

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    // Letters go as well as dots, so "7.11.0-b2" becomes 71102.
    std::string digits(version_str);
    std::erase_if(digits, [](char each) { return each < '0' || each > '9'; });
    return ParseNumber<std::uint32_t>(digits).value_or(1);
}

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(Application::Version());
}

std::string ConstSettings::GetApplicationAlias(Platform platform) {
    // Elsewhere the package id serves as the alias. On iOS it is the track id, taken only from
    // information whose bundle id matches this package, so that another application's page is not
    // linked.
    if (platform != Platform::iOS) return Application::PackageId();
    const std::optional<ApplicationInfo> info = ApplicationInfo::GetCurrent();
    if (!info || info->bundleId != Application::PackageId()) return "";
    return info->trackId;
}

std::string ConstSettings::GetApplicationAlias() {
    return GetApplicationAlias(Application::Platform());
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
    // This comes before the platform is looked at, and refuses a single character as well as empty
    // text.
    if (app_alias.size() < 2) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return "";
    }
    switch (Application::Platform()) {
        case Platform::MacOS:
        case Platform::Windows: return "";
        case Platform::iOS: return fmt::format("{}{}", appleStoreUrl(), app_alias);
        default: return fmt::format("market://details?id={}", app_alias);
    }
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view) {
    std::string link = GetMarketURL(app_alias);
    if (link.empty() || utm_source.empty() || Application::Platform() != Platform::Android) {
        return link;
    }
    // `%3D` and `%26` are an escaped `=` and `&`, which keep all the details inside the one
    // `referrer` value: source `a` and medium `b` give
    // `&referrer=utm_source%3Da%26utm_medium%3Db`. The values themselves are appended as given.
    link.append("&referrer=utm_source%3D").append(utm_source);
    if (!utm_medium.empty()) link.append("%26utm_medium%3D").append(utm_medium);
    if (!utm_campaign.empty()) link.append("%26utm_campaign%3D").append(utm_campaign);
    return link;
}

std::string ConstSettings::GetApplicationMarketURL() {
    return GetUTMLink(GetApplicationAlias(), "OpenSelf", "qor_referral");
}

std::optional<std::string> ConstSettings::GetStorageIconPath(std::string_view alias) {
    // Only the part before the first slash names the file: `com.a/b` gives `com.a.png`.
    const std::string_view name = alias.substr(0, alias.find('/'));
    // A null would cut the path short, and a backslash separates folders on some systems.
    const bool escapes = name.find_first_of(std::string_view("\0\\", 2)) != std::string_view::npos;
    if (alias.empty() || escapes) return std::nullopt;
    const auto folder = std::filesystem::path(Application::PersistentDataPath()) / cacheIconsFolder;
    if (!Utils::Try("Create storage icon", [&] { std::filesystem::create_directories(folder); })) {
        return std::nullopt;
    }
    return folder / fmt::format("{}.png", name);
}

} // namespace Qor
