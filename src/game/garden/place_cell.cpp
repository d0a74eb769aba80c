/*
 * Runs a plot from closed to open. Start hides everything, then Initialize either unlocks an owned
 * plot or writes its price and listens for inventory changes. A successful purchase goes through
 * the same Unlock, which wakes the garden cells and ends the listening. After that the price panel
 * stays away, since ShowVisual checks the flag.
 */
#include "game/garden/place_cell.h"

#include <stdexcept>

#include "engine/device/application.h"
#include "game/toolbox/number_formatter.h"

namespace Game::Scripts::InteractionObjects {

void PlaceCell::Construct(IPlaceCellService& placeCellService,
                          IInventoryService& inventoryService) {
    _placeCellService = placeCellService;
    _inventoryService = inventoryService;
}

void PlaceCell::Initialize() {
    if (_placeCellService->IsCellOpen(id)) {
        Unlock();
    } else {
        price->SetText("$" + NumberFormatter::Format(Price()));
        // Keeps the colour of the buy frame in step with the player's coins while the plot is
        // closed.
        _inventoryService->OnAnyItemUpdate() += {this, &PlaceCell::UpdatePrice};
    }
}

void PlaceCell::TryUnlock() {
    if (_placeCellService->TryOpenCell(id)) Unlock();
}

void PlaceCell::Unlock() {
    for (const Ref<GardenCell>& cell : gardenCells) {
        cell->GetGameObject().SetActive(true);
        cell->Unlock();
        cell->Initialize(id);
    }
    HideVisual();
    decorCell->SetActive(false);
    // An owned plot gets here without having subscribed, so the removal has to cope with a missing
    // handler.
    _inventoryService->OnAnyItemUpdate() -= {this, &PlaceCell::UpdatePrice};
    _isUnlock = true;
}

void PlaceCell::ShowVisual() {
    if (_isUnlock) return;
    baseCanvas->GetGameObject().SetActive(true);
    UpdatePrice();
    frame->SetActive(true);
}

void PlaceCell::HideVisual() {
    baseCanvas->GetGameObject().SetActive(false);
    frame->SetActive(false);
}

void PlaceCell::UpdatePrice() {
    buyFrame->SetSprite(_inventoryService->HasItem(coinId, Price()) ? greenSprite : redSprite);
}

void PlaceCell::Awake() {
    if (Application::IsEditor()) GetGameObject().SetName(fmt::format("PlaceCell_{0}", id));
}

void PlaceCell::Start() {
    baseCanvas->Initialize(GetTransform());
    button->onClick += {this, &PlaceCell::TryUnlock};
    for (const Ref<GardenCell>& cell : gardenCells) cell->GetGameObject().SetActive(false);
    HideVisual();
    // Comes last because it may unlock the plot at once; hiding the cells afterwards would undo
    // that.
    Initialize();
}

int PlaceCell::Price() const {
    const CellConfig* config = _placeCellService->GetCellConfig(id);
    // An open plot does not ask for its price here, so a missing entry shows up just for a closed
    // one.
    if (!config) throw std::out_of_range(fmt::format("The plot {} has no price.", id));
    return config->Price;
}

} // namespace Game::Scripts::InteractionObjects
