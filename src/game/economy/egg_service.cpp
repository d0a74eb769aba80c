/*
 * Covers an egg from the belt to the hatch. `GetRandomEgg` rolls a grade and a rarity from the
 * current belt level, `Priced` adds the price from the item config, and `TryBuyEgg` trades coins
 * for the result. `GetRandomPet` later rolls a pet from the egg's own list, while `GetPetChances`
 * works out the same odds without rolling. Those two share their weights and their fallback, so a
 * change to one must be matched in the other.
 */
#include "game/economy/egg_service.h"

#include <algorithm>

#include "game/sounds/sounds_controller.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

// Pairs a pointer to each entry with its weight, in the order of the list. The member pointer lets
// one template serve both `Chance` and `Change`. The pointers lead into `entries`, which must
// outlive them and must not grow meanwhile.
template <class Entry>
std::vector<RandomService::WeightType<const Entry*>> Weights(const std::vector<Entry>& entries,
                                                             float Entry::*weight) {
    std::vector<RandomService::WeightType<const Entry*>> weights;
    for (const Entry& entry : entries) weights.push_back({&entry, entry.*weight});
    return weights;
}

/// One of the entries, by their `weight`; null when there are none.
template <class Entry>
const Entry* Pick(IRandomService& random, const std::vector<Entry>& entries, float Entry::*weight) {
    // The list of weights is gone after this line, but the picked pointer leads into `entries` and
    // stays good.
    return random.RandomWithWeight(Weights(entries, weight));
}

/// What hatches from an egg whose list is empty.
constexpr PetType NoListedPet = PetType::Capybara;

} // namespace

EggService::EggService(ISendAnalyticsService& sendAnalyticsService,
                       IStaticDataService& staticDataService, IInventoryService& inventoryService,
                       IConveyorService& conveyorService, IRandomService& randomService)
    : _sendAnalyticsService(sendAnalyticsService),
      _staticDataService(staticDataService),
      _inventoryService(inventoryService),
      _conveyorService(conveyorService),
      _randomService(randomService) {}

bool EggService::TryBuyEgg(const RolledEgg& egg) {
    // The inventory refuses an egg that it does not know, so ask before any coin is taken.
    const std::string eggId = GetEggId(egg.Type, egg.Rare);
    if (!_inventoryService.GetItemConfig(eggId)) return false;
    // The price is the one that the egg was rolled with; it is not looked up again.
    if (!_inventoryService.RemoveItem(coinId, egg.Price)) return false;

    // The answer is not read here, because the check above has already shown that the id is known.
    _inventoryService.AddItem(eggId, 1);
    _sendAnalyticsService.BuyEgg(eggId);
    SoundsController::PlaySound(FXSoundNames::BuyEgg);
    return true;
}

std::optional<RolledEgg> EggService::GetRandomEgg() {
    const Ref<ConveyorConfig> level = _conveyorService.GetCurrentConfig();
    if (!level) return std::nullopt;
    // The two draws multiply. If the grades weigh 3 and 1, and the first grade has two rarities of
    // equal weight, each of those eggs comes up with a chance of 0.75 * 0.5 = 0.375.
    const EggConfig* grade = Pick(_randomService, level->EggConfigs, &EggConfig::Chance);
    if (!grade) return std::nullopt;
    const EggRare* rarity = Pick(_randomService, grade->EggRare, &EggRare::Chance);
    // A drawn grade without rarities ends the roll; no other grade is tried.
    if (!rarity) return std::nullopt;

    return Priced(grade->Type, rarity->Rare);
}

RolledEgg EggService::GetTutorialEgg() const {
    return Priced(Type::Common, Rare::Common);
}

std::string EggService::GetEggPath(const RolledEgg& egg) const {
    return _inventoryService.GetItemConfig(GetEggId(egg.Type, egg.Rare))->Prefab;
}

Ref<ItemConfig> EggService::GetItemConfig(const std::string& eggId) const {
    return _staticDataService.Data()->ItemsDatabase->Find(eggId);
}

std::string EggService::GetRandomPet(const std::string& eggId) {
    const EggProperties& egg = _inventoryService.GetItemConfig(eggId)->EggProperties;
    const PetChange* pet = Pick(_randomService, egg.PetChange, &PetChange::Change);
    // Only the kind is rolled. The rarity is copied from the egg.
    return GetPetId(pet ? pet->PetType : NoListedPet, egg.Rare);
}

std::vector<HatchChance> EggService::GetPetChances(const std::string& eggId) const {
    const EggProperties& egg = _inventoryService.GetItemConfig(eggId)->EggProperties;
    // Mirrors the fallback in `GetRandomPet`: with an empty list one kind is certain, so its
    // chance is 1.
    if (egg.PetChange.empty()) return {{NoListedPet, 1}};

    const std::vector<double> chances =
        IRandomService::ChancesWithWeight(Weights(egg.PetChange, &PetChange::Change));
    std::vector<HatchChance> pets;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        // An entry that cannot be drawn is left out, so the result names only pets that may hatch.
        if (chances[i] <= 0) continue;
        const PetType kind = egg.PetChange[i].PetType;
        // A kind may be listed more than once. Chances of 0.5, 0.25 and 0.25 for Capybara, another
        // kind and Capybara again become 0.75 and 0.25.
        const auto same = std::ranges::find(pets, kind, &HatchChance::PetType);
        if (same != pets.end())
            same->Chance += chances[i];
        else
            pets.push_back({kind, chances[i]});
    }
    return pets;
}

RolledEgg EggService::Priced(Type type, Rare rare) const {
    return {type, rare, _inventoryService.GetItemConfig(GetEggId(type, rare))->EggProperties.Price};
}

} // namespace Game::Scripts::Infrastructure::Service
