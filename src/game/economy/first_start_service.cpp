/*
 * Adds the starting hammer and coins to the inventory when `Initialize` runs, and records in the
 * saved game that this was done, so later starts return early.
 */
#include "game/economy/first_start_service.h"

namespace Game::Scripts::Infrastructure::Service {

FirstStartService::FirstStartService(IPlayerProgressService& playerProgressService,
                                     IInventoryService& inventoryService,
                                     ISaveLoadService& saveLoadService)
    : _playerProgressService(playerProgressService),
      _inventoryService(inventoryService),
      _saveLoadService(saveLoadService) {}

void FirstStartService::Initialize() {
    GameData& game = *_playerProgressService.Progress().GameData;
    if (game.FirstStartLootGive) return;

    _inventoryService.AddItem(hammerId, 1);
    _inventoryService.AddItem(coinId, startingCoins);
    // Set before the save so that the flag is stored with it. Otherwise the next start would give
    // the items again.
    game.FirstStartLootGive = true;
    _saveLoadService.SaveProgress();
}

} // namespace Game::Scripts::Infrastructure::Service
