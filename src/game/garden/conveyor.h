#pragma once

#include <vector>

#include "game/config/asset_provider.h"
#include "game/garden/egg.h"

namespace Game::Scripts::InteractionObjects {

/// The belt on which eggs ride past for sale. For a new player it holds one egg still instead,
/// until the egg tutorial is over.
class Conveyor final : public Component {
public:
    CLASS_FIELDS(Conveyor, Component, spawnTime, moveSpeed, conveyors, startPoint, endPoint,
                 parent);

    void Construct(IConveyorService& conveyorService, ITutorialService& tutorialService,
                   IAssetProvider& assetProvider, IEggService& eggService);

    /// Oldest first. One that has just been bought may still be listed, as a stale reference.
    const std::vector<Ref<Egg>>& Eggs() const { return _eggs; }
    /// Sends the first egg at once. Nothing happens when it is running already.
    void StartConveyor();

private:
    void Start() override;

    void ShowLevel();
    void OnTutorialCompleted(const std::string& tutorialId);
    Task<> SpawnLoop();
    Task<> SpawnRidingEgg();
    Task<Ref<Egg>> SpawnEgg(RolledEgg roll, Vector3 position);
    Task<> Ride(Ref<Egg> egg);

    float spawnTime = 3; ///< Seconds between eggs.
    float moveSpeed = 1;
    std::vector<Ref<GameObject>> conveyors; ///< The model of each level, from level 1.
    Ref<Transform> startPoint, endPoint;
    Ref<Transform> parent; ///< Of the eggs.

    Ref<IConveyorService> _conveyorService;
    Ref<ITutorialService> _tutorialService;
    Ref<IAssetProvider> _assetProvider;
    Ref<IEggService> _eggService;
    std::vector<Ref<Egg>> _eggs;
    bool _active = false;
};

} // namespace Game::Scripts::InteractionObjects
