#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text/text.h"
#include "game/economy/inventory_service.h"
#include "game/garden/base_canvas.h"

namespace Game::Scripts::GardenEntity {

/// A pet's purse. It fills every second, and pays out when the player walks into the pet or, once
/// that has been bought, by itself. What has not been paid out vanishes with the pet.
class CoinGenerator final : public Component, public ITriggerListener {
public:
    CLASS_FIELDS(CoinGenerator, Component, totalText, perSecondText, baseCanvas, cash);

    void Construct(IPlayerProgressService& playerProgressService,
                   IInventoryService& inventoryService);
    /// Starts it, empty.
    void Initialize(int perSecond, Transform& petTransform);

    void OnTriggerEnter(Collider& other) override;

private:
    void Update() override;

    void Accrue();
    void Store(int coins);
    bool CanCollect() const { return _isActive && _collectCooldown <= 0 && _storedCoins > 0; }
    void Collect();

    Ref<Text> totalText, perSecondText;
    Ref<BaseCanvas> baseCanvas;
    Ref<ParticleSystem> cash;

    Ref<IPlayerProgressService> _playerProgressService;
    Ref<IInventoryService> _inventoryService;
    int _perSecond = 0;
    float _timer = 0, _autoTimer = 0, _collectCooldown = 0;
    int _storedCoins = 0;
    bool _isActive = false;
};

} // namespace Game::Scripts::GardenEntity
