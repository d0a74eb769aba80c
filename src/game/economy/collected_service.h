#pragma once

#include "engine/inject/roles.h"
#include "game/economy/inventory_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// The album: every egg and pet that the player has ever had, by item id and by kind.
class ICollectedService {
public:
    virtual ~ICollectedService() = default;

    /// Raised on the first find of an item id.
    virtual Event<Type, const std::string&>& OnEggCollected() = 0;
    virtual Event<PetType, const std::string&>& OnPetCollected() = 0;

    virtual bool HasPetById(const std::string& id) const = 0;
    virtual bool HasPetByType(PetType kind) const = 0;
    virtual bool HasEggById(const std::string& id) const = 0;
    virtual bool HasEggByType(Type grade) const = 0;
    /// For a pet that hatched, and so never passed through the inventory.
    virtual void TryAddPet(Ref<ItemConfig> config) = 0;
};

class CollectedService final : public Object, public ICollectedService, public IInitializable {
public:
    CollectedService(IPlayerProgressService& playerProgressService,
                     IInventoryService& inventoryService, ISaveLoadService& saveLoadService);

    void Initialize() override;

    Event<Type, const std::string&>& OnEggCollected() override { return _onEggCollected; }
    Event<PetType, const std::string&>& OnPetCollected() override { return _onPetCollected; }
    bool HasPetById(const std::string& id) const override;
    bool HasPetByType(PetType kind) const override;
    bool HasEggById(const std::string& id) const override;
    bool HasEggByType(Type grade) const override;
    void TryAddPet(Ref<ItemConfig> config) override;

private:
    CollectedData& Saved() const { return *_playerProgressService.Progress().CollectedData; }
    void OnItemAdded(Ref<ItemConfig> config);
    void TryAddEgg(const ItemConfig& config);

    IPlayerProgressService& _playerProgressService;
    IInventoryService& _inventoryService;
    ISaveLoadService& _saveLoadService;
    Event<Type, const std::string&> _onEggCollected;
    Event<PetType, const std::string&> _onPetCollected;
};

} // namespace Game::Scripts::Infrastructure::Service
