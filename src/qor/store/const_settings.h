#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/device.h"
#include "qor/namespaces.h"

namespace Qor {

/// The framework's constants, and the application's version number and store links.
class ConstSettings {
public:
    static constexpr std::string_view version = "7.11.0";
    static constexpr std::string_view cacheIconsFolder = "QorPromo";

    /// The maker's data server, its alternative and its data folder, from the settings.
    static std::string qorDataURL();
    static std::string qorDataAlternativeURL();
    static std::string qorDataFolderURL();
    /// An application's page in the iOS store, short of its number.
    static std::string appleStoreUrl();

    /// The digits of a version as one number, so 1.2.3 gives 123; 1 when that is not possible.
    static std::uint32_t GetVersionNumber(std::string_view version_str);
    static std::uint32_t GetVersionNumber();

    /// What the platform's store knows this application by; empty when that is not known.
    static std::string GetApplicationAlias(Platform platform);
    static std::string GetApplicationAlias();

    /// The links are empty where there is no store.
    static std::string GetMarketURL(std::string_view app_alias);
    /// The market link, which on Android also tells the store where the visitor came from.
    static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                  std::string_view utm_medium = {},
                                  std::string_view utm_campaign = {},
                                  std::string_view bundleName = {});
    static std::string GetApplicationMarketURL();

    /// The file for an application's cached icon, in a folder that exists. None for an alias that
    /// is empty or could name a file elsewhere.
    static std::optional<std::string> GetStorageIconPath(std::string_view alias);
};

} // namespace Qor
