#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/garden/garden_cell.h"
#include "game/garden/place_cell.h"

namespace Game::Scripts::Characters {

/// Follows the plots and cells that its trigger touches, and lights at most one of each: the one
/// touched longest.
class CharacterCellObserver final : public Component, public ITriggerListener {
public:
    CLASS_FIELDS(CharacterCellObserver, Component);

    void ShowPlaceVisuals(bool show);
    /// With the hammer it is a cell with a pet that lights up, and otherwise a free one.
    void ShowGardenVisuals(bool show, bool hammerMode);
    void RefreshVisuals();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool SuitsItem(const GardenCell& cell) const;

    std::vector<Ref<PlaceCell>> _placeCells;
    std::vector<Ref<GardenCell>> _gardenCells;
    Ref<PlaceCell> _activePlaceCell;
    Ref<GardenCell> _activeGardenCell;
    bool _showPlaceVisuals = false;
    bool _showGardenVisuals = false;
    bool _hammerMode = false;
};

} // namespace Game::Scripts::Characters
