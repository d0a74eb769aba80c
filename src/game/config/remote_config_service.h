#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "game/config/remote_applier.h"
#include "game/progress/save_load_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// Reads the game's remote values, keeps the valid ones in the saved game and has them applied.
/// A value that is missing or invalid leaves the record of an earlier run in place.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual Task<> InitAsync() = 0;
    virtual Event<>& OnConfigUpdate() = 0;
};

class RemoteConfigService final : public Object, public IRemoteConfigService {
public:
    /// When false, start-up takes the values that the service holds and never waits for a fetch.
    static constexpr bool UseRemoteConfigInBuild = false;

    RemoteConfigService(IPlayerProgressService& progressService, ISaveLoadService& saveLoadService,
                        IRemoteConfigApplier& applier);

    Task<> InitAsync() override;
    Event<>& OnConfigUpdate() override { return _onConfigUpdate; }

    /// Fetches and activates new values, then loads them. When that fails, it applies the stored
    /// records and answers false.
    Task<bool> FetchAsync();

private:
    void OnFetchCompleted(const std::optional<std::string>& error);
    void OnActivated(const std::optional<std::string>& error);
    void FallBack(std::string reason);
    void LoadAllConfigs();

    IPlayerProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    IRemoteConfigApplier& _applier;
    TaskCompletionSource<bool> _initCompletionSource;
    Event<> _onConfigUpdate;
};

} // namespace Game::Scripts::Infrastructure::Service
