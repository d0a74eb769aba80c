#pragma once

#include "game/character/character_cell_observer.h"
#include "game/economy/hotbar_service.h"

namespace Game::Scripts::Characters {

/// Tells the cell observer what the selected item could act on.
class CharacterCellVisualizer final : public Component {
public:
    CLASS_FIELDS(CharacterCellVisualizer, Component, cellObserver);

    void Construct(IHotbarService& hotbarService) { _hotbarService = hotbarService; }

private:
    void Start() override;
    void OnSelectedChanged(Ref<ItemConfig> item);

    Ref<CharacterCellObserver> cellObserver;

    Ref<IHotbarService> _hotbarService;
    bool _isHammer = false;
    bool _isEggOrPet = false;
};

} // namespace Game::Scripts::Characters
