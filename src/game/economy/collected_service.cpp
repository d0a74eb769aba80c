/*
 * Keeps the album inside the saved progress, with one list of ids and one of kinds for pets, and
 * the same for eggs. `Initialize` subscribes to the inventory, and `OnItemAdded` then sorts new
 * items by type into `TryAddPet` or `TryAddEgg`. The lookups search those same saved lists, so
 * there is no second copy to keep in step.
 */
#include "game/economy/collected_service.h"

#include "game/toolbox/enumerable_extensions.h"

namespace Game::Scripts::Infrastructure::Service {

using EnumerableExtensions::Contains;

CollectedService::CollectedService(IPlayerProgressService& playerProgressService,
                                   IInventoryService& inventoryService,
                                   ISaveLoadService& saveLoadService)
    : _playerProgressService(playerProgressService),
      _inventoryService(inventoryService),
      _saveLoadService(saveLoadService) {}

void CollectedService::Initialize() {
    // Items added before this subscription are not recorded.
    _inventoryService.OnAddItem() += {this, &CollectedService::OnItemAdded};
}

bool CollectedService::HasPetById(const std::string& id) const {
    return Contains(Saved().FindPet, id);
}

bool CollectedService::HasPetByType(PetType kind) const {
    return Contains(Saved().FindPetType, kind);
}

bool CollectedService::HasEggById(const std::string& id) const {
    return Contains(Saved().FindEgg, id);
}

bool CollectedService::HasEggByType(Type grade) const {
    return Contains(Saved().FindEggType, grade);
}

void CollectedService::TryAddPet(Ref<ItemConfig> config) {
    if (!config) return;

    if (!HasPetById(config->Id)) {
        const PetType kind = config->PetProperties.PetType;
        // Several ids may share a kind, so the kind has its own test: a second id of a known kind
        // goes into `FindPet` alone.
        if (!HasPetByType(kind)) Saved().FindPetType.push_back(kind);
        Saved().FindPet.push_back(config->Id);
        // Raised once both lists are updated, so a listener that asks `HasPetById` already gets
        // true.
        _onPetCollected(kind, config->Id);
    }
    _saveLoadService.SaveProgress();
}

void CollectedService::TryAddEgg(const ItemConfig& config) {
    if (!HasEggById(config.Id)) {
        const Type grade = config.EggProperties.Type;
        if (!HasEggByType(grade)) Saved().FindEggType.push_back(grade);
        Saved().FindEgg.push_back(config.Id);
        _onEggCollected(grade, config.Id);
    }
    _saveLoadService.SaveProgress();
}

void CollectedService::OnItemAdded(Ref<ItemConfig> config) {
    // An item of another type, such as a tool, matches neither test and is ignored.
    if (config->ItemType == ItemType::Pet) TryAddPet(config);
    if (config->ItemType == ItemType::Egg) TryAddEgg(*config);
}

} // namespace Game::Scripts::Infrastructure::Service
