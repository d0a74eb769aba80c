#pragma once

#include "game/config/static_data_service.h"
#include "game/progress/progress_service.h"

namespace Game::Scripts::Infrastructure::Service {

class IRemoteConfigApplier {
public:
    virtual ~IRemoteConfigApplier() = default;

    /// Writes the remote records of the saved game into the configurations of the remote registry.
    /// Before the static data is loaded there is no registry, and it only warns.
    virtual void ApplyRemoteConfig() = 0;
};

class RemoteApplier final : public Object, public IRemoteConfigApplier {
public:
    RemoteApplier(IStaticDataService& staticDataService, IPlayerProgressService& progressService);

    void ApplyRemoteConfig() override;

private:
    IStaticDataService& _staticDataService;
    IPlayerProgressService& _progressService;
};

} // namespace Game::Scripts::Infrastructure::Service
