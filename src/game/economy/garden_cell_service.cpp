/*
 * Keeps what stands on the garden cells as records in the saved progress, found by place id and
 * garden id together. A click enters through `HandleClickCell`: a free cell takes the selected egg
 * or pet, and an occupied one gives its occupant back to a hammer. Both ways end in a setter that
 * rewrites the whole record and saves. Records are made on demand, and a cell without one counts
 * as free.
 */
#include "game/economy/garden_cell_service.h"

#include "engine/core/clock.h"
#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

bool IsOccupied(const GardenCellData& cell) {
    return cell.GardenCellStatus == GardenCellStatus::Pet ||
           cell.GardenCellStatus == GardenCellStatus::Egg;
}

bool IsHammer(const ItemConfig& item) {
    return item.ItemType == ItemType::Tools && item.ToolsProperties.ToolsType == ToolsType::Hammer;
}

} // namespace

GardenCellService::GardenCellService(IPlayerProgressService& playerProgressService,
                                     IInventoryService& inventoryService,
                                     ISaveLoadService& saveLoadService,
                                     IHotbarService& hotbarService)
    : _playerProgressService(playerProgressService),
      _inventoryService(inventoryService),
      _saveLoadService(saveLoadService),
      _hotbarService(hotbarService) {}

GardenCellStatus GardenCellService::GetStatus(int placeId, int gardenId) const {
    const GardenCellData* cell = FindCell(placeId, gardenId);
    // A cell without a record and a record that holds neither egg nor pet both read as `Free`.
    return cell && IsOccupied(*cell) ? cell->GardenCellStatus : GardenCellStatus::Free;
}

void GardenCellService::SetEgg(int placeId, int gardenId, const std::string& itemConfigId) {
    Occupy(placeId, gardenId, GardenCellStatus::Egg, itemConfigId);
}

void GardenCellService::SetPet(int placeId, int gardenId, const std::string& itemConfigId) {
    Occupy(placeId, gardenId, GardenCellStatus::Pet, itemConfigId);
}

void GardenCellService::SetFree(int placeId, int gardenId) {
    // Replaces the whole record, which resets its item and time, but keeps it in the list. No
    // event is raised here, so `TakeBack` raises it itself.
    GetOrCreateCell(placeId, gardenId) = {.PlaceId = placeId, .GardenId = gardenId};
    _saveLoadService.SaveProgress();
}

void GardenCellService::HandleClickCell(int placeId, int gardenId) {
    // A copy, since the listeners of the events on the way may add records.
    const GardenCellData cell = GetOrCreateCell(placeId, gardenId);
    const Ref<ItemConfig> selected = _hotbarService.GetSelected();
    if (!selected) return;

    // A hammer used on a free cell also gets to `Place`, which turns it away by its type. An
    // occupied cell ignores everything but a hammer.
    if (!IsOccupied(cell)) {
        Place(cell, *selected);
    } else if (IsHammer(*selected)) {
        TakeBack(cell);
    }
}

std::optional<GardenCellData> GardenCellService::GetCell(int placeId, int gardenId) const {
    const GardenCellData* cell = FindCell(placeId, gardenId);
    // Hands out a copy, so a caller cannot change the record or hold on to a place in a list that
    // may grow.
    return cell ? std::optional(*cell) : std::nullopt;
}

std::vector<Ref<ItemConfig>> GardenCellService::GetAllPets() const {
    std::vector<Ref<ItemConfig>> pets;
    // Goes cell by cell, so two cells with the same pet give two entries.
    for (const GardenCellData& cell : Records()) {
        if (cell.GardenCellStatus == GardenCellStatus::Pet)
            pets.push_back(_inventoryService.GetItemConfig(cell.PlaceItemId.value_or("")));
    }
    return pets;
}

int GardenCellService::CountOccupationCell() const {
    // Freed cells keep their records, so the size of the list would count too many.
    return static_cast<int>(std::ranges::count_if(Records(), IsOccupied));
}

// Const, yet it hands out a list that can be changed: the records belong to the saved progress,
// not to this object.
std::vector<GardenCellData>& GardenCellService::Records() const {
    return _playerProgressService.Progress().GardenCellsData->GardenCellData;
}

// The pointer leads into the list and holds only until a record is added.
GardenCellData* GardenCellService::FindCell(int placeId, int gardenId) const {
    for (GardenCellData& cell : Records()) {
        if (cell.PlaceId == placeId && cell.GardenId == gardenId) return &cell;
    }
    return nullptr;
}

GardenCellData& GardenCellService::GetOrCreateCell(int placeId, int gardenId) {
    if (GardenCellData* cell = FindCell(placeId, gardenId)) return *cell;
    // Growing the list may move its records, which invalidates earlier pointers and references to
    // them.
    return Records().emplace_back(GardenCellData{.PlaceId = placeId, .GardenId = gardenId});
}

void GardenCellService::Occupy(int placeId, int gardenId, GardenCellStatus status,
                               const std::string& itemId) {
    // The values are given by position, so they must follow the order of the members in
    // `GardenCellData`. A previous occupant would be overwritten without being returned;
    // `HandleClickCell` avoids that by placing on free cells only.
    GetOrCreateCell(placeId, gardenId) = {placeId, gardenId, status, itemId, Clock::UnixSeconds()};
    _saveLoadService.SaveProgress();
    // Raised after the record is written, so a listener that calls `GetStatus` sees the new
    // occupant.
    _onCellStatusUpdate(placeId, gardenId);
}

void GardenCellService::Place(const GardenCellData& cell, const ItemConfig& item) {
    // Tested before the removal, so that clicking with a tool does not use it up.
    if (item.ItemType != ItemType::Egg && item.ItemType != ItemType::Pet) return;
    // The item leaves the inventory before the cell takes it. If it cannot be removed, the cell
    // stays free and no sound plays.
    if (!_inventoryService.RemoveItem(item.Id, 1)) return;

    if (item.ItemType == ItemType::Egg) {
        SetEgg(cell.PlaceId, cell.GardenId, item.Id);
    } else {
        SetPet(cell.PlaceId, cell.GardenId, item.Id);
    }
    SoundsController::PlaySound(FXSoundNames::Take);
}

void GardenCellService::TakeBack(const GardenCellData& cell) {
    // The occupant goes back first, and the cell is freed only if the inventory accepts it. In the
    // other order, a refusal would lose the item.
    if (!_inventoryService.AddItem(cell.PlaceItemId.value_or(""), 1)) return;

    SoundsController::PlaySound(FXSoundNames::Put);
    SetFree(cell.PlaceId, cell.GardenId);
    _onCellStatusUpdate(cell.PlaceId, cell.GardenId);
}

} // namespace Game::Scripts::Infrastructure::Service
