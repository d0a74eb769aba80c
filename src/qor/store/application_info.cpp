#include "qor/store/application_info.h"

#include "engine/core/files.h"
#include "engine/core/statics.h"
#include "engine/device/application.h"
#include "engine/scene/resources.h"
#include "qor/core/catched_exception.h"
#include "qor/core/prefs_utils.h"
#include "qor/store/application_info_loader.h"

namespace Engine {

using Qor::AppStore::StoreId;

void Serializer<StoreId>::Read(const Json& json, StoreId& id, const Reader& reader) {
    id = json.IsInteger() ? json.Dump() : FromJson<std::string>(json, reader);
}

Json Serializer<StoreId>::Write(const StoreId& id) {
    return std::string(id);
}

} // namespace Engine

namespace Qor::AppStore {

namespace {

constexpr int daysBetweenUpdates = 2;

struct State {
    std::optional<ApplicationInfo> current;
    std::shared_ptr<ApplicationInfoLoader> loader; ///< While a download runs.
};

std::string CacheFile() {
    return fmt::format("{}/{}.json", Application::TemporaryCachePath(), ApplicationInfo::fileName);
}

std::optional<ApplicationInfo> Parse(std::string_view text) {
    return FromJson<std::optional<ApplicationInfo>>(Json::Parse(text));
}

} // namespace

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
    std::optional<ApplicationInfo>& current = Static<State>().current;
    if (!current && IsFile(CacheFile())) {
        Utils::Try("Read AppStore Info from Cache",
                   [&] { current = Parse(ReadFile(CacheFile())); });
    }
    return current ? current : GetCurrentFromResources(Application::Platform());
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(Platform platform) {
    if (platform != Platform::Android && platform != Platform::iOS) return std::nullopt;
    const auto resource = Resources::Load<TextAsset>(
        platform == Platform::Android ? "AndroidAppStoreInfo" : "iOSAppStoreInfo");
    if (!resource || resource->text.empty()) return std::nullopt;

    std::optional<ApplicationInfo> info;
    Utils::Try("Read AppStore Info from Resources",
               [&] { info = Static<State>().current = Parse(resource->text); });
    return info;
}

std::shared_ptr<WebRequest> ApplicationInfo::UpdateCurrent(Callback result, bool force) {
    std::shared_ptr<ApplicationInfoLoader>& loader = Static<State>().loader;
    if (loader) {
        loader->onLoaded += std::move(result);
        return loader->operation();
    }
    if (!force && !Utils::HasTimePassed(updateTimeStampPref, daysBetweenUpdates)) {
        result(GetCurrent());
        return nullptr;
    }

    const std::string id = Application::PackageId();
    const Platform platform = Application::Platform();
    loader = std::make_shared<ApplicationInfoLoader>(platform, ApplicationInfo{.bundleId = id});
    loader->onLoaded += std::move(result);
    loader->onLoaded += &OnCurrentInfoUpdated;
    return loader->LoadAppInfo(
        platform == Platform::Android
            ? ApplicationInfoLoader::GetAndroidAppInfoURL(id, Language::English)
            : ApplicationInfoLoader::GetiOSAppInfoURL(id, Language::English));
}

void ApplicationInfo::OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info) {
    State& state = Static<State>();
    state.loader = nullptr;
    if (!info) return;

    state.current = info;
    if (Application::IsEditor()) return;
    Utils::SetCurrentTimeToPref(updateTimeStampPref);
    Utils::Try("Save Curren Application info to cache",
               [&] { WriteFile(CacheFile(), ToJson(*info).Dump()); });
}

} // namespace Qor::AppStore
