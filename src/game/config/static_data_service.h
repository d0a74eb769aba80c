#pragma once

#include "engine/core/ref.h"
#include "game/config/asset_provider.h"
#include "game/config/providers.h"

namespace Game::Scripts::Infrastructure::Service {

/// Hands out the designers' data. Each provider is empty until `LoadAll` has run.
class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;

    virtual Ref<ConfigsProvider> Configs() const = 0;
    virtual Ref<DataProvider> Data() const = 0;
    virtual Ref<RegistryProvider> Registry() const = 0;
    /// Throws when a provider is missing, and leaves the later ones empty.
    virtual void LoadAll() = 0;
};

class StaticDataService final : public Object, public IStaticDataService {
public:
    explicit StaticDataService(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    Ref<ConfigsProvider> Configs() const override { return _configs; }
    Ref<DataProvider> Data() const override { return _data; }
    Ref<RegistryProvider> Registry() const override { return _registry; }
    void LoadAll() override;

private:
    IAssetProvider& _assetProvider;
    Ref<ConfigsProvider> _configs;
    Ref<DataProvider> _data;
    Ref<RegistryProvider> _registry;
};

} // namespace Game::Scripts::Infrastructure::Service
