#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/device/device.h"
#include "engine/device/web_request.h"
#include "qor/namespaces.h"

namespace Qor::AppStore {

/// A store's number for something. It is kept as text, and read from a text or a number.
struct StoreId : std::string {
    using std::string::operator=;
};

} // namespace Qor::AppStore

namespace Engine {
ENGINE_DECLARE_SERIALIZER(Qor::AppStore::StoreId);
}

namespace Qor::AppStore {

/// What a store says about one application, in the shape of the iOS store's lookup result.
struct ApplicationInfo {
    /// Is given none when the record could not be had.
    using Callback = Action<const std::optional<ApplicationInfo>&>;

    static constexpr std::string_view fileName = "AppStoreInfo";
    static constexpr std::string_view androidAccountIdPrefix = "store/apps/dev";
    static constexpr std::string_view updateTimeStampPref = "AppStoreInfoUpdateTime";

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    StoreId trackId;
    StoreId artistId;
    std::string version;
    std::string bundleId;
    RECORD_FIELDS(artworkUrl100, ipadScreenshotUrls, trackName, description, trackId, artistId,
                  version, bundleId);

    const std::string& iconURL() const { return artworkUrl100; }
    const std::string& name() const { return trackName; }
    const std::string& accountId() const { return artistId; }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls[0]; }
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

    /// This application's record: the one downloaded last, or else the one that ships with it.
    static std::optional<ApplicationInfo> GetCurrent();
    static std::optional<ApplicationInfo> GetCurrentFromResources(Platform platform);

    /// Downloads the record, or joins the download that is running. Unless forced, a record under
    /// two days old is good enough: `result` is then called at once, and there is no request.
    static std::shared_ptr<WebRequest> UpdateCurrent(Callback result, bool force = false);
    static void OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info);
};

} // namespace Qor::AppStore
