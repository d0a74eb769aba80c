/*
 * Keeps at most one current entity for a garden cell and rests it on the ground. Spawn clears the
 * old entity, looks up the item, loads its prefab through Create, initializes the result as an egg
 * or a pet, and places it last. A counter ties the calls together: Clear raises it, and a load
 * that sees it changed discards its own result.
 */
#include "game/garden/garden_entity_spawner.h"

#include "engine/physics/physics.h"
#include "game/garden/pet.h"

namespace Game::Scripts::GardenEntity {

void GardenEntitySpawner::Construct(IInventoryService& inventoryService,
                                    IAssetProvider& assetProvider) {
    _inventoryService = inventoryService;
    _assetProvider = assetProvider;
}

Task<Ref<GardenEntityBase>> GardenEntitySpawner::Spawn(GardenCellStatus status,
                                                       GardenCellData record) {
    Clear();
    if (status == GardenCellStatus::Free) co_return nullptr;
    const Ref<ItemConfig> config =
        _inventoryService->GetItemConfig(record.PlaceItemId.value_or(""));
    if (!config) co_return nullptr;

    if (status == GardenCellStatus::Egg) {
        const Ref<Egg> egg = co_await Create<Egg>(config->Prefab);
        egg->InitializeGardenEgg(*config, record.PlaceTime);
        egg->OnOpenEgg += {this, &Self::HatchingEgg};
    } else {
        const Ref<Pet> pet = co_await Create<Pet>(config->Prefab);
        pet->Initialize(*config);
    }
    PlaceOnGround();
    co_return gardenEntity;
}

template <class Entity>
Task<Ref<Entity>> GardenEntitySpawner::Create(std::string path) {
    // Taken after Spawn's own Clear, so a different count after the wait means that this load has
    // been overtaken.
    const unsigned clearCount = _clearCount;
    const Ref<Entity> entity =
        co_await _assetProvider->InstantiateContainer<Entity>(path, spawnPoint);
    if (clearCount != _clearCount) {
        Destroy(entity->GetGameObject());
        throw OperationCanceled();
    }
    gardenEntity = entity;
    co_return entity;
}

void GardenEntitySpawner::Clear() {
    ++_clearCount;
    if (gardenEntity) Destroy(gardenEntity->GetGameObject());
    gardenEntity = nullptr;
}

void GardenEntitySpawner::PlaceOnGround() {
    Transform& entity = gardenEntity->GetTransform();
    // The ray starts raycastDistance above the entity and runs twice as far, so it reaches equally
    // far above and below.
    const std::optional<RaycastHit> ground = Physics::Raycast(
        entity.Position() + WorldUp * raycastDistance, -WorldUp, 2 * raycastDistance, groundMask);
    if (!ground) return;

    const Ref<BoxCollider> box = entity.GetComponent<BoxCollider>();
    const float bottom = box->Center().y - box->Size().y / 2;
    // For a box centred at 0 with height 1, under a scale of 2, bottom is -0.5 and lift is -1, so
    // the origin ends 1 above the hit.
    const float lift = entity.TransformVector({0, bottom, 0}).y;
    entity.SetPosition(ground->point - WorldUp * lift);
}

void GardenEntitySpawner::HatchingEgg(Egg& egg) {
    egg.OnOpenEgg -= {this, &Self::HatchingEgg};
    OnHatchingEgg(egg);
}

} // namespace Game::Scripts::GardenEntity
