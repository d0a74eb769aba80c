/*
 * Declares a pickup that can be taken repeatedly, with a countdown between one take and the next.
 * One flag decides whether Take gives anything, and the icon and particles are switched along with
 * it.
 */
#pragma once

#include "engine/render/particle_system.h"
#include "game/config/asset_provider.h"
#include "game/economy/inventory_service.h"
#include "game/garden/pickup.h"
#include "game/garden/pickup_icon.h"
#include "game/garden/refresh_circle_canvas.h"

namespace Game::Scripts::InteractionObjects {

/// A pickup that gives some of an item, and comes back after a while.
class InventoryItemPickup final : public Pickup {
public:
    CLASS_FIELDS(InventoryItemPickup, Pickup, spawnPoint, item, count, particle,
                 RefreshCircleCanvas, refreshDuration);

    void Construct(IInventoryService& inventoryService, IAssetProvider& assetProvider);

    /// Gives nothing during the countdown.
    void Take() override;

private:
    void Start() override;
    void SetReady(bool ready);

    Ref<Transform> spawnPoint;
    Ref<ItemConfig> item;
    int count = 1;
    Ref<ParticleSystem> particle;
    // The member has the name of its type and hides it inside the class, hence the qualified type.
    Ref<InteractionObjects::RefreshCircleCanvas> RefreshCircleCanvas;
    // In seconds. At 0 the countdown ends on its first running update.
    float refreshDuration = 0;

    Ref<IInventoryService> _inventoryService;
    Ref<IAssetProvider> _assetProvider;
    Ref<PickupIcon> _itemIcon;
    // Stays false until Start has created the icon.
    bool _isReady = false;
};

} // namespace Game::Scripts::InteractionObjects
