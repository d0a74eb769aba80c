/*
 * Mirrors one saved cell in the scene and hands clicks to the service. Changes of status come back
 * through the service's event to UpdateStatus, which clears or spawns the entity and sets the
 * button's text. When an egg is opened, HatchingEgg draws the pet and starts the roll, and
 * SettlePet records the result afterwards. Initialize has to supply the place id, which together
 * with id forms the cell's address.
 */
#include "game/garden/garden_cell.h"

#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::InteractionObjects {
namespace {

constexpr Vector3 takeButtonOffset{0, -0.15f, 0};

} // namespace

void GardenCell::Construct(ISendAnalyticsService& sendAnalyticsService,
                           IGardenCellService& gardenCellService,
                           IInventoryService& inventoryService, ICollectedService& collectedService,
                           IEggService& eggService) {
    _sendAnalyticsService = sendAnalyticsService;
    _gardenCellService = gardenCellService;
    _inventoryService = inventoryService;
    _collectedService = collectedService;
    _eggService = eggService;
}

void GardenCell::Initialize(int placeId) {
    _placeId = placeId;
    baseCanvas->Initialize(GetTransform());
    // The event reports only changes, so the saved status is fetched once here.
    UpdateStatus(_placeId, id);
}

void GardenCell::ShowVisual() {
    if (!_isUnlock) return;
    mesh->SetEnabled(true);
    baseCanvas->GetGameObject().SetActive(true);
}

void GardenCell::HideVisual() {
    mesh->SetEnabled(false);
    baseCanvas->GetGameObject().SetActive(false);
}

GardenCellStatus GardenCell::GetStaus() const {
    return _gardenCellService->GetStatus(_placeId, id);
}

Task<> GardenCell::UpdateStatus(int placeId, int gardenId) {
    // The event carries the address of the cell that changed, and a cell also hears of the others.
    if (placeId != _placeId || gardenId != id) co_return;

    gardenCellStatus = GetStaus();
    if (gardenCellStatus == GardenCellStatus::Free) {
        spawner->Clear();
        baseCanvas->Initialize(GetTransform());
        buttonText->SetText("Place");
    } else {
        // A cell that is not free must have a record, as value() throws without one.
        const GardenCellData record = _gardenCellService->GetCell(_placeId, id).value();
        const Ref<GardenEntityBase> entity = co_await spawner->Spawn(gardenCellStatus, record);
        // If the spawn yields nothing, the canvas keeps its former target.
        if (entity) baseCanvas->Initialize(entity->GetTransform(), takeButtonOffset);
        buttonText->SetText("Take");
    }
    HideVisual();
}

void GardenCell::HatchingEgg(Egg& egg) {
    const std::string& eggId = egg.Id();
    const std::string petId = _eggService->GetRandomPet(eggId);
    const PetType kind = _inventoryService->GetItemConfig(petId)->PetProperties.PetType;

    Destroy(egg.GetGameObject());
    SoundsController::PlaySound("SFX_egg_open");
    SoundsController::PlaySound("SFX_new_pet_in");
    // The ids are captured as copies, because eggId refers to a string inside the egg, which is
    // gone by the time the roll ends. The pet is already drawn, so the roll only shows the result.
    petRoller->PlayRoll(kind, {this, [this, petId, eggId] { SettlePet(petId, eggId); }});
}

void GardenCell::Click() {
    _gardenCellService->HandleClickCell(_placeId, id);
}

void GardenCell::Awake() {
    mesh->SetEnabled(false);
    button->onClick += {this, &GardenCell::Click};
}

void GardenCell::Start() {
    _gardenCellService->OnCellStatusUpdate() += {this, &GardenCell::UpdateStatus};
    spawner->OnHatchingEgg += {this, &GardenCell::HatchingEgg};
}

void GardenCell::SettlePet(const std::string& petId, const std::string& eggId) {
    _gardenCellService->SetPet(_placeId, id, petId);
    _sendAnalyticsService->SpawnPet(petId, eggId);
    _collectedService->TryAddPet(_inventoryService->GetItemConfig(petId));
}

} // namespace Game::Scripts::InteractionObjects
