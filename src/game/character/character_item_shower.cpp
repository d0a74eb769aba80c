/*
 * Shows the selected egg or pet at the hand point, and the hammer object for a tool. A new
 * selection discards the held item and raises a counter, by which a load that finishes late learns
 * that its item is no longer wanted.
 */
#include "game/character/character_item_shower.h"

#include "game/garden/egg.h"
#include "game/garden/pet.h"

namespace Game::Scripts::Characters {
namespace {

/// Destruction waits until the frame has been drawn, so the object is hidden first.
void Discard(GameObject& object) {
    object.SetActive(false);
    Destroy(object);
}

} // namespace

void CharacterItemShower::Construct(IHotbarService& hotbarService, IAssetProvider& assetProvider) {
    _hotbarService = hotbarService;
    _assetProvider = assetProvider;
}

void CharacterItemShower::Start() {
    _hotbarService->OnSelectedChanged() += {this, &Self::OnSelectedChanged};
}

void CharacterItemShower::OnSelectedChanged(Ref<ItemConfig> item) {
    ++_selectionCount;
    if (_currentItem) Discard(*_currentItem);
    hammer->SetActive(item && item->ItemType == ItemType::Tools);
    if (!item) return;

    if (item->ItemType == ItemType::Egg) Hold<Egg>(item->Prefab, item->EggProperties.Rare);
    if (item->ItemType == ItemType::Pet) Hold<Pet>(item->Prefab, item->PetProperties.Rare);
}

template <class Entity>
Task<> CharacterItemShower::Hold(std::string prefab, Rare rare) {
    const unsigned selection = _selectionCount;
    const Ref<Entity> entity =
        co_await _assetProvider->InstantiateContainer<Entity>(prefab, itemPoint);
    // If an egg is selection 3 and a pet becomes selection 4 while the egg loads, the egg finds 3
    // against 4 and is discarded. Otherwise it would take over _currentItem and stay in the hand.
    if (selection != _selectionCount) {
        Discard(entity->GetGameObject());
        co_return;
    }
    _currentItem = entity->GetGameObject();
    entity->EnableParticle(rare);
}

} // namespace Game::Scripts::Characters
