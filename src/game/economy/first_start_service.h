#pragma once

#include "engine/inject/roles.h"
#include "game/economy/inventory_service.h"

namespace Game::Scripts::Infrastructure::Service {

class IFirstStartService {
public:
    virtual ~IFirstStartService() = default;
};

/// Gives a new player the hammer and the first coins, once for each saved game.
class FirstStartService final : public Object, public IFirstStartService, public IInitializable {
public:
    FirstStartService(IPlayerProgressService& playerProgressService,
                      IInventoryService& inventoryService, ISaveLoadService& saveLoadService);

    void Initialize() override;

private:
    static constexpr int startingCoins = 300;

    IPlayerProgressService& _playerProgressService;
    IInventoryService& _inventoryService;
    ISaveLoadService& _saveLoadService;
};

} // namespace Game::Scripts::Infrastructure::Service
