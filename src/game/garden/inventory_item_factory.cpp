/*
 * Instantiates the item's own prefab, or the shared icon template with the item's sprite when the
 * config names no prefab. Either way the caller waits for the load and gets a game object under
 * the spawn point.
 */
#include "game/garden/inventory_item_factory.h"

#include "game/garden/pickup_icon.h"

namespace Game::Scripts::Infrastructure::Factories {

Task<Ref<GameObject>> InventoryItemFactory::CreatePrefab(Ref<ItemConfig> config,
                                                         Ref<Transform> spawnPoint, bool) {
    if (!config->Prefab.empty())
        co_return co_await _assetProvider.Instantiate<GameObject>(config->Prefab, spawnPoint);

    const std::string path = PickupIcon::templatePath;
    const Ref<PickupIcon> icon = co_await _assetProvider.Instantiate<PickupIcon>(path, spawnPoint);
    icon->SetIcon(config->Icon);
    co_return icon->GetGameObject();
}

} // namespace Game::Scripts::Infrastructure::Factories
