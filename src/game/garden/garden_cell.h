#pragma once

#include "engine/scene/component.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::InteractionObjects {

/// One patch of soil, which holds an egg or a pet.
class GardenCell : public Component {
public:
    CLASS_FIELDS(GardenCell, Component);

    void ShowVisual() {}
    void HideVisual() {}
    GardenCellStatus GetStaus() const { return GardenCellStatus::Free; }
};

} // namespace Game::Scripts::InteractionObjects
