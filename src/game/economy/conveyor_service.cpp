/*
 * Combines two sources: the static database says which belt levels exist, and the saved progress
 * says which are bought and which is equipped. `GetLevelConfig` joins them, and the other methods
 * use it to tell a known level from an unknown one. It reads the data provider, so `LoadAll` must
 * have run first. Buying and equipping are separate steps that the caller combines.
 */
#include "game/economy/conveyor_service.h"

#include "game/toolbox/enumerable_extensions.h"

namespace Game::Scripts::Infrastructure::Service {

ConveyorService::ConveyorService(IPlayerProgressService& playerProgressService,
                                 ISendAnalyticsService& sendAnalyticsService,
                                 IStaticDataService& staticDataService,
                                 IInventoryService& inventoryService,
                                 ISaveLoadService& saveLoadService)
    : _playerProgressService(playerProgressService),
      _sendAnalyticsService(sendAnalyticsService),
      _staticDataService(staticDataService),
      _inventoryService(inventoryService),
      _saveLoadService(saveLoadService) {}

void ConveyorService::ChangeLevel(int level) {
    if (!GetLevelConfig(level)) return;

    Saved().Level = level;
    _saveLoadService.SaveProgress();
    // Raised last, so listeners that call `GetCurrentLevel` see the new level.
    _onLevelChange();
}

Ref<ConveyorConfig> ConveyorService::GetCurrentConfig() const {
    return GetLevelConfig(GetCurrentLevel());
}

int ConveyorService::GetCurrentLevel() const {
    // With configs for levels 1 to 5, a saved 7 gives `firstLevel`. The saved value itself stays
    // 7.
    return GetLevelConfig(Saved().Level) ? Saved().Level : ConveyorData::firstLevel;
}

Ref<ConveyorConfig> ConveyorService::GetLevelConfig(int level) const {
    for (const auto& config : _staticDataService.Data()->ConveyorDatabase->ConveyorConfigs) {
        // Empty slots in the list are skipped. If two configs share a level, the first one wins.
        if (config && config->Level == level) return config;
    }
    return nullptr;
}

bool ConveyorService::TryBuyConveyor(int level) {
    const Ref<ConveyorConfig> config = GetLevelConfig(level);
    if (!config || IsConveyorPurchased(level)) return false;
    // Payment comes after the checks, so an unknown or owned level costs nothing, and before the
    // record, so a refused payment leaves the level unowned.
    if (!_inventoryService.RemoveItem(coinId, config->Price)) return false;

    _sendAnalyticsService.UpgradeConveyor(level);
    Saved().PurchasedConveyor.push_back(level);
    _saveLoadService.SaveProgress();
    return true;
}

bool ConveyorService::IsConveyorPurchased(int level) const {
    return EnumerableExtensions::Contains(Saved().PurchasedConveyor, level);
}

} // namespace Game::Scripts::Infrastructure::Service
