/*
 * Spawns eggs at an interval and moves them from the start point to the end point, where they are
 * destroyed. Start begins the loop at once or, while the tutorial waits for the first purchase,
 * puts one egg halfway and leaves the loop to OnTutorialCompleted. Rides are not awaited, so
 * several can overlap, and they share the list of eggs.
 */
#include "game/garden/conveyor.h"

#include "engine/core/time.h"
#include "game/tutorial/egg_start.h"

namespace Game::Scripts::InteractionObjects {

void Conveyor::Construct(IConveyorService& conveyorService, ITutorialService& tutorialService,
                         IAssetProvider& assetProvider, IEggService& eggService) {
    _conveyorService = conveyorService;
    _tutorialService = tutorialService;
    _assetProvider = assetProvider;
    _eggService = eggService;
}

void Conveyor::StartConveyor() {
    // The exchange sets the flag and returns its former value, so a second call starts no second
    // loop.
    if (!std::exchange(_active, true)) SpawnLoop();
}

void Conveyor::Start() {
    _conveyorService->OnLevelChange() += {this, &Conveyor::ShowLevel};
    ShowLevel();

    const bool awaitsFirstPurchase =
        !_tutorialService->IsCompleted(EggStart::TutorialId) &&
        _tutorialService->GetCurrentStepId(EggStart::TutorialId) == EggStart::Step_BuyEgg;
    if (!awaitsFirstPurchase) return StartConveyor();

    _tutorialService->OnTutorialCompleted() += {this, &Conveyor::OnTutorialCompleted};
    SpawnEgg(_eggService->GetTutorialEgg(),
             Lerp(startPoint->Position(), endPoint->Position(), 0.5f));
}

void Conveyor::ShowLevel() {
    const int current = _conveyorService->GetCurrentLevel();
    // At level 2 only the second model is active; a level beyond the list hides them all.
    for (int level = 1; const Ref<GameObject>& model : conveyors)
        model->SetActive(level++ == current);
}

void Conveyor::OnTutorialCompleted(const std::string& tutorialId) {
    if (tutorialId != EggStart::TutorialId) return;
    // Unsubscribed first, so that a later completion cannot clear the running belt.
    _tutorialService->OnTutorialCompleted() -= {this, &Conveyor::OnTutorialCompleted};

    for (const Ref<Egg>& egg : std::exchange(_eggs, {})) {
        if (egg) Destroy(egg->GetGameObject());
    }
    StartConveyor();
}

Task<> Conveyor::SpawnLoop() {
    while (_active) {
        // Waited for rather than awaited, so that an egg that fails does not stop the belt.
        const Wait spawned = SpawnRidingEgg();
        co_await spawned;
        co_await WaitForSeconds(spawnTime);
    }
}

Task<> Conveyor::SpawnRidingEgg() {
    const std::optional<RolledEgg> roll = _eggService->GetRandomEgg();
    // Ride is not awaited, so this task ends once the egg is there, and the loop's pause counts
    // from then and not from the end of the ride.
    if (roll) Ride(co_await SpawnEgg(*roll, startPoint->Position()));
}

Task<Ref<Egg>> Conveyor::SpawnEgg(RolledEgg roll, Vector3 position) {
    const std::string path = _eggService->GetEggPath(roll);
    const Ref<Egg> egg = co_await _assetProvider->InstantiateContainer<Egg>(path, parent);
    egg->InitializeConveyorEgg(roll);
    egg->GetTransform().SetPosition(position);
    _eggs.push_back(egg);
    co_return egg;
}

Task<> Conveyor::Ride(Ref<Egg> egg) {
    const Vector3 start = startPoint->Position(), end = endPoint->Position();
    // Points 6 apart at a speed of 2 give 3 seconds, so a frame of 0.03 seconds moves t by 0.01.
    const float duration = glm::distance(start, end) / moveSpeed;
    // The reference is tested again after each frame, since a purchase may destroy the egg on its
    // way.
    for (float t = 0; egg && t < 1;) {
        t += Time::DeltaTime() / duration;
        egg->GetTransform().SetPosition(Lerp(start, end, t));
        co_await NextFrame();
    }

    // A bought egg is gone by now, and as such equals the stale entry that it left.
    std::erase(_eggs, egg);
    if (egg) Destroy(egg->GetGameObject());
}

} // namespace Game::Scripts::InteractionObjects
