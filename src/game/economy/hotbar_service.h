#pragma once

#include <optional>
#include <vector>

#include "game/economy/inventory_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// The short row of items within reach, and the one in the hand. The row follows the inventory:
/// each add of a tool, egg or pet appends an entry, and each remove takes one away.
class IHotbarService {
public:
    virtual ~IHotbarService() = default;

    /// Carries none when the selection is cleared.
    virtual Event<Ref<ItemConfig>>& OnSelectedChanged() = 0;
    /// An entry was appended or removed.
    virtual Event<>& OnHotbarUpdated() = 0;

    virtual void SelectItem(Ref<ItemConfig> config) = 0;
    virtual void ClearSelection() = 0;
    virtual Ref<ItemConfig> GetSelected() const = 0;
    /// The row in order, without the entries of unknown items.
    virtual std::vector<Ref<ItemConfig>> GetAll() const = 0;
    /// Removes the item's first entry and deselects the item. Tools never leave the row.
    virtual bool RemoveFromHotbar(Ref<ItemConfig> config) = 0;
    /// False when the row is full or the item is no tool, egg or pet.
    virtual bool AddToHotbar(Ref<ItemConfig> config) = 0;

    /// Asks whoever draws the row to point at a slot.
    virtual void ShowTutorialFinger(int slotIndex) = 0;
    virtual Event<int>& OnShowTutorialFinger() = 0;
};

class HotbarService final : public Object, public IHotbarService {
public:
    static constexpr int MaxSlots = 8;

    HotbarService(IPlayerProgressService& playerProgressService,
                  IInventoryService& inventoryService);

    Event<Ref<ItemConfig>>& OnSelectedChanged() override { return _onSelectedChanged; }
    Event<>& OnHotbarUpdated() override { return _onHotbarUpdated; }
    void SelectItem(Ref<ItemConfig> config) override;
    void ClearSelection() override;
    Ref<ItemConfig> GetSelected() const override;
    std::vector<Ref<ItemConfig>> GetAll() const override;
    bool RemoveFromHotbar(Ref<ItemConfig> config) override;
    bool AddToHotbar(Ref<ItemConfig> config) override;
    void ShowTutorialFinger(int slotIndex) override { _onShowTutorialFinger(slotIndex); }
    Event<int>& OnShowTutorialFinger() override { return _onShowTutorialFinger; }

private:
    static constexpr std::array _allowedTypes{ItemType::Tools, ItemType::Egg, ItemType::Pet};

    std::vector<HotbarItem>& Entries() const;
    std::vector<HotbarItem>::iterator FindEntry(const ItemConfig& config) const;

    IPlayerProgressService& _playerProgressService;
    IInventoryService& _inventoryService;
    std::optional<HotbarItem> _currentItem; ///< Not saved: every run starts empty-handed.
    Event<Ref<ItemConfig>> _onSelectedChanged;
    Event<> _onHotbarUpdated;
    Event<int> _onShowTutorialFinger;
};

} // namespace Game::Scripts::Infrastructure::Service
