#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/config/static_data_service.h"
#include "game/economy/item_config.h"
#include "game/progress/save_load_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// What the player owns: a count for each item id. Each change is saved, then announced. A change
/// that is refused is logged, answers false and does nothing.
class IInventoryService {
public:
    virtual ~IInventoryService() = default;

    virtual Event<>& OnAnyItemUpdate() = 0;
    /// Raised once for each add or remove, whatever the quantity.
    virtual Event<Ref<ItemConfig>>& OnAddItem() = 0;
    /// Carries none for an item that the database does not know.
    virtual Event<Ref<ItemConfig>>& OnRemoveItem() = 0;

    /// Refuses an unknown item and a quantity below 1. The count stops at the largest int.
    virtual bool AddItem(const std::string& itemId, int quantity) = 0;
    /// Refuses a quantity below 1 and more than is held.
    virtual bool RemoveItem(const std::string& itemId, int quantity) = 0;
    virtual bool HasItem(const std::string& itemId, int quantity) const = 0;
    virtual int GetItemQuantity(const std::string& itemId) const = 0;
    /// None, and a line in the log, for an unknown id.
    virtual Ref<ItemConfig> GetItemConfig(const std::string& itemId) const = 0;
    /// The items held that are of any type in `mask`, in database order.
    virtual std::vector<Ref<ItemConfig>> GetItemsByType(ItemType mask) const = 0;
};

class InventoryService final : public Object, public IInventoryService {
public:
    InventoryService(IPlayerProgressService& playerProgressService,
                     IStaticDataService& staticDataService, ISaveLoadService& saveLoadService);

    Event<>& OnAnyItemUpdate() override { return _onAnyItemUpdate; }
    Event<Ref<ItemConfig>>& OnAddItem() override { return _onAddItem; }
    Event<Ref<ItemConfig>>& OnRemoveItem() override { return _onRemoveItem; }

    bool AddItem(const std::string& itemId, int quantity) override;
    bool RemoveItem(const std::string& itemId, int quantity) override;
    bool HasItem(const std::string& itemId, int quantity) const override;
    int GetItemQuantity(const std::string& itemId) const override;
    Ref<ItemConfig> GetItemConfig(const std::string& itemId) const override;
    std::vector<Ref<ItemConfig>> GetItemsByType(ItemType mask) const override;

private:
    OrderedMap<int>& Counts() const;
    const ItemsDatabase& Database() const;
    void StoreCount(const std::string& itemId, int count);

    IPlayerProgressService& _playerProgressService;
    IStaticDataService& _staticDataService;
    ISaveLoadService& _saveLoadService;
    Event<> _onAnyItemUpdate;
    Event<Ref<ItemConfig>> _onAddItem;
    Event<Ref<ItemConfig>> _onRemoveItem;
};

} // namespace Game::Scripts::Infrastructure::Service
