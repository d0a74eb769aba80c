#pragma once

#include "game/garden/conveyor.h"
#include "game/garden/garden_cell.h"
#include "game/tutorial/nav_mesh_path_drawer.h"

namespace Game::Scripts::Characters {
class Character;
}

namespace Game::Scripts::Tutorial {

/// The first tutorial: buy the egg on the belt, take it in hand, place it and hatch it.
class EggStart final : public Component {
public:
    static constexpr const char* TutorialId = "EggStart";
    static constexpr const char* Step_BuyEgg = "BuyEgg";
    static constexpr const char* Step_SelectedEgg = "SelectedEgg";
    static constexpr const char* Step_PlaceEgg = "PlaceEgg";
    static constexpr const char* Step_HactingEgg = "HactingEgg";

    CLASS_FIELDS(EggStart, Component, navMeshPathDrawer, conveyor, gardenCell);

    void Construct(IGardenCellService& gardenCellService, ICharacterService& characterService,
                   ITutorialService& tutorialService, IHotbarService& hotbarService);

private:
    void Start() override { Begin(); }

    Task<> Begin();
    bool IsAt(const char* stepId) const;
    void ShowCurrentStep();
    void LeadTo(Transform& target);
    Task<> PointAtEggSlot();

    void OnStepCompleted(const std::string& tutorialId, const std::string& stepId);
    void OnSelectedChanged(Ref<ItemConfig> item);
    void OnCellStatusUpdate(int placeId, int gardenId);

    Ref<NavMeshPathDrawer> navMeshPathDrawer;
    Ref<Conveyor> conveyor;
    Ref<GardenCell> gardenCell; ///< Where the player is led; any other cell does as well.

    Ref<IGardenCellService> _gardenCellService;
    Ref<ICharacterService> _characterService;
    Ref<ITutorialService> _tutorialService;
    Ref<IHotbarService> _hotbarService;
    Ref<Character> _character;
};

} // namespace Game::Scripts::Tutorial
