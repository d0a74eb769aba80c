/*
 * Answers whether a plot is open, and sells closed ones. The records in the progress tell what was
 * bought, the configs give the prices, and a plot counts as open by either. TryOpenCell takes the
 * price through the inventory first, and only then writes the record, announces it and saves.
 */
#include "game/economy/place_cell_service.h"

#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

// Points into the list itself, so the result must not be held across a push_back, which may move
// the elements.
template <class List>
auto* FindById(List& list, int id) {
    const auto found = std::ranges::find(list, id, &List::value_type::Id);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

PlaceCellService::PlaceCellService(IPlayerProgressService& playerProgressService,
                                   ISendAnalyticsService& sendAnalyticsService,
                                   IStaticDataService& staticDataService,
                                   IInventoryService& inventoryService,
                                   ISaveLoadService& saveLoadService)
    : _playerProgressService(playerProgressService),
      _sendAnalyticsService(sendAnalyticsService),
      _staticDataService(staticDataService),
      _inventoryService(inventoryService),
      _saveLoadService(saveLoadService) {}

bool PlaceCellService::IsCellOpen(int id) const {
    const PlaceCellData* record = FindById(Records(), id);
    if (record && record->IsOpen) return true;

    const CellConfig* config = GetCellConfig(id);
    return config && config->Price <= 0;
}

const CellConfig* PlaceCellService::GetCellConfig(int id) const {
    return FindById(_staticDataService.Configs()->PlaceCellConfig->Cells, id);
}

bool PlaceCellService::TryOpenCell(int id) {
    const CellConfig* config = GetCellConfig(id);
    if (!config || IsCellOpen(id)) return false;
    // Copied because RemoveItem raises events before the price is reported, and the config may be
    // replaced meanwhile.
    const int price = config->Price;
    // The price is above 0 here, as IsCellOpen has ruled out free plots, so RemoveItem refuses
    // only when too little is held: 499 against a price of 500 changes nothing.
    if (!_inventoryService.RemoveItem(config->PriceItemId, price)) return false;

    if (PlaceCellData* record = FindById(Records(), id)) {
        record->IsOpen = true;
    } else {
        SoundsController::PlaySound(FXSoundNames::BuyPlace);
        Records().push_back({.Id = id, .IsOpen = true});
        _sendAnalyticsService.BuyTerritory(id, price);
    }
    _onOpenCell();
    _saveLoadService.SaveProgress();
    return true;
}

std::vector<PlaceCellData>& PlaceCellService::Records() const {
    return _playerProgressService.Progress().PlaceCellsData->PlaceCellData;
}

} // namespace Game::Scripts::Infrastructure::Service
