#pragma once

#include "game/config/asset_provider.h"
#include "game/economy/item_config.h"

namespace Game::Scripts::Infrastructure::Factories {

class IInventoryItemFactory {
public:
    virtual ~IInventoryItemFactory() = default;

    /// The item's model under `spawnPoint`, or its spinning icon when it has no model.
    /// `disableType` has no effect.
    virtual Task<Ref<GameObject>> CreatePrefab(Ref<ItemConfig> config, Ref<Transform> spawnPoint,
                                               bool disableType) = 0;
};

class InventoryItemFactory final : public Object, public IInventoryItemFactory {
public:
    explicit InventoryItemFactory(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    Task<Ref<GameObject>> CreatePrefab(Ref<ItemConfig> config, Ref<Transform> spawnPoint,
                                       bool disableType) override;

private:
    IAssetProvider& _assetProvider;
};

} // namespace Game::Scripts::Infrastructure::Factories
