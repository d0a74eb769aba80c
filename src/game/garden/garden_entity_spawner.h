#pragma once

#include "engine/scene/layers.h"
#include "game/config/asset_provider.h"
#include "game/garden/egg.h"

namespace Game::Scripts::GardenEntity {

/// Makes the egg or pet that a cell holds, and stands it on the ground.
class GardenEntitySpawner final : public Component {
public:
    CLASS_FIELDS(GardenEntitySpawner, Component, spawnPoint, groundMask, raycastDistance);

    void Construct(IInventoryService& inventoryService, IAssetProvider& assetProvider);

    /// Replaces what it shows. Gives none for a free cell and for an unknown item, and is cancelled
    /// when another `Spawn` or a `Clear` comes while the template loads.
    Task<Ref<GardenEntityBase>> Spawn(GardenCellStatus status, GardenCellData record);
    void Clear();
    /// Rests the bottom of the entity's box collider on the ground, if there is any near.
    void PlaceOnGround();
    void HatchingEgg(Egg& egg);

    /// The player has opened the egg. Raised once for each egg.
    Event<Egg&> OnHatchingEgg;

private:
    template <class Entity>
    Task<Ref<Entity>> Create(std::string path);

    Ref<Transform> spawnPoint;
    LayerMask groundMask;
    float raycastDistance = 10;
    Ref<GardenEntityBase> gardenEntity;

    Ref<IInventoryService> _inventoryService;
    Ref<IAssetProvider> _assetProvider;
    unsigned _clearCount = 0;
};

} // namespace Game::Scripts::GardenEntity
