#pragma once

#include "game/garden/place_cell.h"
#include "game/tutorial/nav_mesh_path_drawer.h"

namespace Game::Scripts::Characters {
class Character;
}

namespace Game::Scripts::Tutorial {

/// The second tutorial, for when the first plot is full: take the hammer and buy another plot.
class PlaceStart final : public Component {
public:
    static constexpr const char* TutorialId = "PlaceStart";
    static constexpr const char* Step_SelectedHammer = "SelectedHammer";
    static constexpr const char* Step_BuyPlace = "BuyPlace";

    CLASS_FIELDS(PlaceStart, Component, navMeshPathDrawer, placeCell);

    void Construct(IGardenCellService& gardenCellService, IPlaceCellService& placeCellService,
                   ICharacterService& characterService, ITutorialService& tutorialService,
                   IHotbarService& hotbarService);

private:
    void Start() override { Begin(); }

    Task<> Begin();
    void OnCellStatusUpdate(int placeId, int gardenId);
    void CheckHammer(Ref<ItemConfig> item);
    void OnStepCompleted(const std::string& tutorialId, const std::string& stepId);
    void OnOpenCell();

    Ref<NavMeshPathDrawer> navMeshPathDrawer;
    Ref<PlaceCell> placeCell; ///< Where the player is led; any other plot does as well.

    Ref<IGardenCellService> _gardenCellService;
    Ref<IPlaceCellService> _placeCellService;
    Ref<ICharacterService> _characterService;
    Ref<ITutorialService> _tutorialService;
    Ref<IHotbarService> _hotbarService;
    Ref<Character> _character;
};

} // namespace Game::Scripts::Tutorial
