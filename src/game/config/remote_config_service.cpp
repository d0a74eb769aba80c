/*
 * Brings remote values into the saved game and from there into the configurations. A fetch runs in
 * steps, each started by the completion of the one before: fetch, activate, load. A failure at
 * either of the first two leads to `FallBack`, which applies the records already stored.
 * Completions are moved to the main thread, where progress and configurations are changed. With
 * the flag off, start-up goes straight to loading.
 */
#include "game/config/remote_config_service.h"

#include "engine/core/format.h"
#include "game/config/remote_config_validator.h"
#include "qor/core/next_frame_call.h"
#include "sdk/remote_values.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

/// The value of a key when it is a valid `Record`.
template <class Record>
std::optional<Record> LoadConfig(const std::string& key) {
    const auto& remote = IRemoteValues::DefaultInstance();
    // Having no remote service gives an empty text, so it ends in the same warning as a key
    // without a value.
    const std::string text = remote ? remote->GetString(key) : "";
    if (text.empty()) {
        Log::Warning("[RemoteConfig] Config '{}' is empty", key);
        return std::nullopt;
    }

    std::optional<Record> record = RemoteConfigValidator::StrictDeserialize<Record>(text, key, key);
    if (!record) Log::Error("[RemoteConfig] Failed to load config '{}' due to JSON mismatch", key);
    // Text that parses can still be refused here, and the caller then sees the same empty result
    // as for a missing key.
    return record && RemoteConfigValidator::IsValid(*record) ? record : std::nullopt;
}

/// A completion that any thread may call, and that has `handler` run on the main one.
IRemoteValues::Completion OnMainThread(Action<const std::optional<std::string>&> handler) {
    NextFrameCall::Add([] {}); // The queue takes posts from other threads only after a first one.
    return [handler](std::optional<std::string> error) {
        NextFrameCall::Add([handler, error] { handler(error); });
    };
}

} // namespace

RemoteConfigService::RemoteConfigService(IPlayerProgressService& progressService,
                                         ISaveLoadService& saveLoadService,
                                         IRemoteConfigApplier& applier)
    : _progressService(progressService), _saveLoadService(saveLoadService), _applier(applier) {}

Task<> RemoteConfigService::InitAsync() {
    Log::Info("[RemoteConfig] Init service");
    if (UseRemoteConfigInBuild) {
        co_await FetchAsync();
    } else {
        Log::Warning("[RemoteConfig] Remote config disabled by flag. Using local configs.");
        LoadAllConfigs();
    }
}

Task<bool> RemoteConfigService::FetchAsync() {
    // A new source for each fetch, since a completed one cannot take a second result.
    _initCompletionSource = {};
    // Taken before the fetch starts, because without a remote service the completion below runs at
    // once, inside this call.
    Task<bool> result = _initCompletionSource.GetTask();
    if (const auto& remote = IRemoteValues::DefaultInstance()) {
        remote->Fetch(OnMainThread({this, &RemoteConfigService::OnFetchCompleted}));
    } else {
        OnFetchCompleted("there is no remote service");
    }
    return result;
}

void RemoteConfigService::OnFetchCompleted(const std::optional<std::string>& error) {
    if (error) return FallBack("[RemoteConfig] Fetch failed: " + *error);

    IRemoteValues& remote = *IRemoteValues::DefaultInstance();
    // A call without an error is not enough: the status must also be a success before anything is
    // activated.
    if (const FetchStatus status = remote.LastFetchStatus(); status != FetchStatus::Success)
        return FallBack(fmt::format("[RemoteConfig] Fetch status failed: {0}", status));
    remote.Activate(OnMainThread({this, &RemoteConfigService::OnActivated}));
}

void RemoteConfigService::OnActivated(const std::optional<std::string>& error) {
    if (error) return FallBack("[RemoteConfig] Activate failed, fallback to local configs");

    Log::Info("[RemoteConfig] Remote data loaded. Last fetch time: {0}",
              Format::DateTime(IRemoteValues::DefaultInstance()->LastFetchTime()));
    LoadAllConfigs();
    // Set last, so that whoever awaits the fetch resumes with the configurations already updated.
    _initCompletionSource.TrySetResult(true);
}

void RemoteConfigService::FallBack(std::string reason) {
    Log::Warning(std::move(reason));
    // Nothing new was read, so this neither saves nor raises the update event. It still applies
    // what an earlier run stored.
    _applier.ApplyRemoteConfig();
    _initCompletionSource.TrySetResult(false);
}

void RemoteConfigService::LoadAllConfigs() {
    RemoteConfigData& stored = *_progressService.Progress().RemoteConfigData;
    // Each key is handled by itself: if "AdBreak" is invalid and "PlaceCell" is valid, only the
    // plots are replaced.
    if (auto record = LoadConfig<RemoteAdBreakWrapper>("AdBreak")) stored.AdBreakConfig = record;
    if (auto record = LoadConfig<RemotePlaceCellWrapper>("PlaceCell"))
        stored.PlaceCellConfig = record;

    _saveLoadService.SaveProgress();
    // Must follow the assignments above, as the applier reads the same saved record. The event
    // comes last, so that listeners find the new values in the configurations.
    _applier.ApplyRemoteConfig();
    _onConfigUpdate();
}

} // namespace Game::Scripts::Infrastructure::Service
