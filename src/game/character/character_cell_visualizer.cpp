/*
 * Turns a hotbar selection into two requests to the cell observer: a hammer lights plots and cells
 * with pets, an egg or pet lights free cells, and another item or none switches both off.
 */
#include "game/character/character_cell_visualizer.h"

#include "engine/core/log.h"

namespace Game::Scripts::Characters {

void CharacterCellVisualizer::Start() {
    _hotbarService->OnSelectedChanged() += {this, &Self::OnSelectedChanged};
}

void CharacterCellVisualizer::OnSelectedChanged(Ref<ItemConfig> item) {
    Log::Info(item ? item->Id : "HandleItemDeselected");
    _isHammer = item && item->ItemType == ItemType::Tools &&
                item->ToolsProperties.ToolsType == ToolsType::Hammer;
    _isEggOrPet = item && (item->ItemType == ItemType::Egg || item->ItemType == ItemType::Pet);
    cellObserver->ShowPlaceVisuals(_isHammer);
    cellObserver->ShowGardenVisuals(_isHammer || _isEggOrPet, _isHammer);
}

} // namespace Game::Scripts::Characters
