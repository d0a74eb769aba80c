/*
 * Declares the interface through which player actions are reported, and the implementation that
 * turns a call into at most one event.
 */
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/windows/ui_id.h"

namespace Game::Scripts::Infrastructure::Service {

class IInventoryService;
class IPlayTimeService;

/// Reports what the player does. A development build only logs it.
class ISendAnalyticsService {
public:
    virtual ~ISendAnalyticsService() = default;

    // Sends nothing when the id has no item config.
    virtual void BuyEgg(const std::string& eggId) = 0;
    // Both ids need an item config; if either has none, nothing is sent.
    virtual void SpawnPet(const std::string& petId, const std::string& eggId) = 0;
    // The total play time, read at the moment of the call, goes out with the level.
    virtual void UpgradeConveyor(int level) = 0;
    virtual void OfflineRewards(bool useRewards) = 0;
    /// `count` is the plot's id.
    virtual void BuyTerritory(int count, int price) = 0;
    virtual void OpenPanel(UIId uiId) = 0;
};

class SendAnalyticsService final : public Object, public ISendAnalyticsService {
public:
    SendAnalyticsService(IPlayTimeService& playTimeService, IInventoryService& inventoryService);

    void BuyEgg(const std::string& eggId) override;
    void SpawnPet(const std::string& petId, const std::string& eggId) override;
    void UpgradeConveyor(int level) override;
    void OfflineRewards(bool useRewards) override;
    void BuyTerritory(int count, int price) override;
    void OpenPanel(UIId uiId) override;

private:
    // Both services are held by reference, so they must outlive this object.
    IPlayTimeService& _playTimeService;
    IInventoryService& _inventoryService;
};

} // namespace Game::Scripts::Infrastructure::Service
