/*
 * Registers the garden's component types with the engine and hooks the arrangement of labels into
 * the layout phase.
 */
#include "game/garden/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "game/camera/camera_controller_service.h"
#include "game/character/character_service.h"
#include "game/garden/conveyor.h"
#include "game/garden/hazard.h"
#include "game/garden/interaction_object.h"
#include "game/garden/inventory_item_pickup.h"
#include "game/garden/pet.h"
#include "game/garden/place_cell.h"
#include "game/garden/rarity_glaze.h"
#include "game/garden/spawn_marker.h"
#include "game/garden/world_label.h"

namespace Game::Scripts {

void RegisterGarden() {
    RegisterComponents<BaseCanvas, InteractionCanvas, LockPanel, RefreshCircleCanvas, WorldLabel>();
    RegisterComponents<Conveyor, PlaceCell, GardenCell, GardenEntitySpawner>();
    RegisterComponents<Egg, Pet, CoinGenerator, PetRoller, RarityGlaze>();
    RegisterComponents<Pickup, InventoryItemPickup, PickupIcon, InteractionObject>();
    RegisterComponents<SpawnMarker, Hazard>();
    // One static hook serves all labels, because they compete for the same screen space. Each pass
    // also moves every enabled label's fade one step, so a second hook would double the fading
    // speed.
    Runtime::On(Phase::Layout) += &WorldLabel::ArrangeAll;
}

} // namespace Game::Scripts
