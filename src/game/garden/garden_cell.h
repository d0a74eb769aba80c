#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/economy/collected_service.h"
#include "game/economy/garden_cell_service.h"
#include "game/garden/garden_entity_spawner.h"
#include "game/garden/pet_roller.h"

namespace Game::Scripts::InteractionObjects {

/// One square of soil. It shows what the saved game has on it, offers "Place" or "Take", and turns
/// an opened egg into a pet.
class GardenCell final : public Component {
public:
    CLASS_FIELDS(GardenCell, Component, id, spawner, petRoller, baseCanvas, button, buttonText,
                 mesh);

    void Construct(ISendAnalyticsService& sendAnalyticsService,
                   IGardenCellService& gardenCellService, IInventoryService& inventoryService,
                   ICollectedService& collectedService, IEggService& eggService);

    /// Called by its plot, once that is open.
    void Initialize(int placeId);
    void Unlock() { _isUnlock = true; }

    /// The highlight and the button.
    void ShowVisual();
    void HideVisual();

    GardenCellStatus GetStaus() const;
    /// Catches up with the saved game, if the address is its own.
    Task<> UpdateStatus(int placeId, int gardenId);
    /// The saved cell keeps the egg until the show is over, so quitting meanwhile loses nothing.
    void HatchingEgg(Egg& egg);
    void Click();

private:
    void Awake() override;
    void Start() override;

    void SettlePet(const std::string& petId, const std::string& eggId);

    int id = 0; ///< Within its plot.
    Ref<GardenEntitySpawner> spawner;
    Ref<PetRoller> petRoller;
    Ref<BaseCanvas> baseCanvas;
    Ref<Button> button;
    Ref<Text> buttonText;
    Ref<MeshRenderer> mesh;
    GardenCellStatus gardenCellStatus = GardenCellStatus::Free;

    Ref<ISendAnalyticsService> _sendAnalyticsService;
    Ref<IGardenCellService> _gardenCellService;
    Ref<IInventoryService> _inventoryService;
    Ref<ICollectedService> _collectedService;
    Ref<IEggService> _eggService;
    bool _isUnlock = false;
    int _placeId = 0;
};

} // namespace Game::Scripts::InteractionObjects
