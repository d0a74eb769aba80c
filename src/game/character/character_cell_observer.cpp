/*
 * Tracks the place cells and garden cells whose triggers the character stands in, and lights at
 * most one of each kind. Entering and leaving edit the two lists, and the show flags say what may
 * be lit. Each change ends in RefreshVisuals, which picks the active cells anew and redraws the
 * lists.
 */
#include "game/character/character_cell_observer.h"

namespace Game::Scripts::Characters {
namespace {

template <class Cell>
void Add(std::vector<Ref<Cell>>& cells, Ref<Cell> cell) {
    // The cell is null when the collider carries none of that kind; a cell already listed keeps
    // its place.
    if (cell && std::ranges::count(cells, cell) == 0) cells.push_back(cell);
}

template <class Cell>
void Remove(std::vector<Ref<Cell>>& cells, Ref<Cell> cell) {
    if (!cell) return;
    std::erase(cells, cell);
    // Hidden here because RefreshVisuals walks only the lists and no longer reaches this cell.
    cell->HideVisual();
}

template <class Cell>
Ref<Cell> FirstAlive(std::vector<Ref<Cell>>& cells) {
    // Empty references go first, so that RefreshVisuals can dereference all that remain. The front
    // is then the cell entered earliest: after A and B it is A, and once A is left it is B.
    std::erase(cells, Ref<Cell>());
    return cells.empty() ? nullptr : cells.front();
}

template <class Cell>
void Light(Cell& cell, bool lit) {
    if (lit) {
        cell.ShowVisual();
    } else {
        cell.HideVisual();
    }
}

} // namespace

void CharacterCellObserver::ShowPlaceVisuals(bool show) {
    _showPlaceVisuals = show;
    RefreshVisuals();
}

void CharacterCellObserver::ShowGardenVisuals(bool show, bool hammerMode) {
    _showGardenVisuals = show;
    _hammerMode = hammerMode;
    RefreshVisuals();
}

void CharacterCellObserver::RefreshVisuals() {
    _activePlaceCell = FirstAlive(_placeCells);
    _activeGardenCell = FirstAlive(_gardenCells);
    for (const Ref<PlaceCell>& cell : _placeCells) {
        Light(*cell, _showPlaceVisuals && cell == _activePlaceCell);
    }
    for (const Ref<GardenCell>& cell : _gardenCells) {
        // If the active garden cell does not suit, none is lit: the next in the list is not tried.
        Light(*cell, _showGardenVisuals && cell == _activeGardenCell && SuitsItem(*cell));
    }
}

void CharacterCellObserver::OnTriggerEnter(Collider& other) {
    Add(_placeCells, other.GetComponent<PlaceCell>());
    Add(_gardenCells, other.GetComponent<GardenCell>());
    RefreshVisuals();
}

void CharacterCellObserver::OnTriggerExit(Collider& other) {
    Remove(_placeCells, other.GetComponent<PlaceCell>());
    Remove(_gardenCells, other.GetComponent<GardenCell>());
    RefreshVisuals();
}

bool CharacterCellObserver::SuitsItem(const GardenCell& cell) const {
    // With the hammer only a cell with the status Pet suits, and otherwise only a free one.
    return cell.GetStaus() == (_hammerMode ? GardenCellStatus::Pet : GardenCellStatus::Free);
}

} // namespace Game::Scripts::Characters
