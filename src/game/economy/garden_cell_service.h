#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/hotbar_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// What stands on each garden cell. A cell is addressed by its plot and its id within the plot.
class IGardenCellService {
public:
    virtual ~IGardenCellService() = default;

    virtual GardenCellStatus GetStatus(int placeId, int gardenId) const = 0;
    /// These two stamp the time of placing, save, and raise `OnCellStatusUpdate`.
    virtual void SetEgg(int placeId, int gardenId, const std::string& itemConfigId) = 0;
    virtual void SetPet(int placeId, int gardenId, const std::string& itemConfigId) = 0;
    /// Saves, but raises nothing.
    virtual void SetFree(int placeId, int gardenId) = 0;
    /// Uses the selected item on a cell: an egg or a pet is put on a free one, and the hammer
    /// takes back what an occupied one holds.
    virtual void HandleClickCell(int placeId, int gardenId) = 0;
    /// Carries the plot's id and the cell's.
    virtual Event<int, int>& OnCellStatusUpdate() = 0;
    /// A copy of the cell's record; none for a cell that was never touched.
    virtual std::optional<GardenCellData> GetCell(int placeId, int gardenId) const = 0;
    /// One entry for each placed pet; it is empty for an unknown item.
    virtual std::vector<Ref<ItemConfig>> GetAllPets() const = 0;
    /// The cells that hold an egg or a pet.
    virtual int CountOccupationCell() const = 0;
};

class GardenCellService final : public Object, public IGardenCellService {
public:
    GardenCellService(IPlayerProgressService& playerProgressService,
                      IInventoryService& inventoryService, ISaveLoadService& saveLoadService,
                      IHotbarService& hotbarService);

    GardenCellStatus GetStatus(int placeId, int gardenId) const override;
    void SetEgg(int placeId, int gardenId, const std::string& itemConfigId) override;
    void SetPet(int placeId, int gardenId, const std::string& itemConfigId) override;
    void SetFree(int placeId, int gardenId) override;
    void HandleClickCell(int placeId, int gardenId) override;
    Event<int, int>& OnCellStatusUpdate() override { return _onCellStatusUpdate; }
    std::optional<GardenCellData> GetCell(int placeId, int gardenId) const override;
    std::vector<Ref<ItemConfig>> GetAllPets() const override;
    int CountOccupationCell() const override;

private:
    std::vector<GardenCellData>& Records() const;
    GardenCellData* FindCell(int placeId, int gardenId) const;
    GardenCellData& GetOrCreateCell(int placeId, int gardenId);
    void Occupy(int placeId, int gardenId, GardenCellStatus status, const std::string& itemId);
    void Place(const GardenCellData& cell, const ItemConfig& item);
    void TakeBack(const GardenCellData& cell);

    IPlayerProgressService& _playerProgressService;
    IInventoryService& _inventoryService;
    ISaveLoadService& _saveLoadService;
    IHotbarService& _hotbarService;
    Event<int, int> _onCellStatusUpdate;
};

} // namespace Game::Scripts::Infrastructure::Service
