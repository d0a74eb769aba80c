/*
 * Passes the remote data of the saved game to each updatable configuration in the registry.
 * Missing registry or data ends the run with a warning and leaves the configurations as they are.
 */
#include "game/config/remote_applier.h"

#include "engine/core/log.h"

namespace Game::Scripts::Infrastructure::Service {

RemoteApplier::RemoteApplier(IStaticDataService& staticDataService,
                             IPlayerProgressService& progressService)
    : _staticDataService(staticDataService), _progressService(progressService) {}

void RemoteApplier::ApplyRemoteConfig() {
    const Ref<RegistryProvider> registry = _staticDataService.Registry();
    if (!registry || !registry->RemoteRegistry) {
        Log::Warning("[RemoteConfig] Registry is null — skipping apply");
        return;
    }
    // Bound by reference, so each run reads the records as they stand now, including those just
    // stored by the remote service.
    const std::optional<RemoteConfigData>& data = _progressService.Progress().RemoteConfigData;
    if (!data) {
        Log::Warning("[RemoteConfig] RemoteConfigData is null — skipping apply");
        return;
    }

    for (const Ref<Asset>& asset : registry->RemoteRegistry->Updatables) {
        // Assets that do not implement the interface are skipped without a message.
        if (const auto config = asset.As<IRemoteConfigUpdatable>())
            config->ApplyRemoteConfig(*data, true);
    }
}

} // namespace Game::Scripts::Infrastructure::Service
