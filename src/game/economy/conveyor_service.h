#pragma once

#include "game/economy/conveyor_config.h"
#include "game/economy/inventory_service.h"
#include "game/offers/send_analytics_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// The levels of the belt: which are owned, and which is in use.
class IConveyorService {
public:
    virtual ~IConveyorService() = default;

    /// Equips a level, owned or not. An unknown level is ignored.
    virtual void ChangeLevel(int level) = 0;
    virtual Ref<ConveyorConfig> GetCurrentConfig() const = 0;
    virtual Event<>& OnLevelChange() = 0;
    /// The saved level, or the first when the saved one is unknown.
    virtual int GetCurrentLevel() const = 0;
    /// None for an unknown level.
    virtual Ref<ConveyorConfig> GetLevelConfig(int level) const = 0;
    /// Buys a level without equipping it. False when it is unknown, owned already or too dear.
    virtual bool TryBuyConveyor(int level) = 0;
    virtual bool IsConveyorPurchased(int level) const = 0;
};

class ConveyorService final : public Object, public IConveyorService {
public:
    ConveyorService(IPlayerProgressService& playerProgressService,
                    ISendAnalyticsService& sendAnalyticsService,
                    IStaticDataService& staticDataService, IInventoryService& inventoryService,
                    ISaveLoadService& saveLoadService);

    void ChangeLevel(int level) override;
    Ref<ConveyorConfig> GetCurrentConfig() const override;
    Event<>& OnLevelChange() override { return _onLevelChange; }
    int GetCurrentLevel() const override;
    Ref<ConveyorConfig> GetLevelConfig(int level) const override;
    bool TryBuyConveyor(int level) override;
    bool IsConveyorPurchased(int level) const override;

private:
    ConveyorData& Saved() const { return *_playerProgressService.Progress().ConveyorData; }

    IPlayerProgressService& _playerProgressService;
    ISendAnalyticsService& _sendAnalyticsService;
    IStaticDataService& _staticDataService;
    IInventoryService& _inventoryService;
    ISaveLoadService& _saveLoadService;
    Event<> _onLevelChange;
};

} // namespace Game::Scripts::Infrastructure::Service
