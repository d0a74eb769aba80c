#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/conveyor_service.h"
#include "game/economy/random_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// An egg on offer.
struct RolledEgg {
    Data::Type Type{};
    Data::Rare Rare{};
    int Price = 0;
};

/// One kind of pet that an egg may hatch into.
struct HatchChance {
    Data::PetType PetType{}; ///< It hatches with the egg's rarity.
    double Chance = 0;       ///< Above 0, and up to 1.
};

/// Rolls the eggs of the belt, sells them, and rolls what hatches from them. The item database
/// must hold every egg that can be rolled: the lookups throw for one that it lacks.
class IEggService {
public:
    virtual ~IEggService() = default;

    /// Swaps coins for the egg. When it answers false, nothing has changed.
    virtual bool TryBuyEgg(const RolledEgg& egg) = 0;
    /// An egg of the current belt level: first its grade, then its rarity. None when the level
    /// has nothing to pick from.
    virtual std::optional<RolledEgg> GetRandomEgg() = 0;
    virtual RolledEgg GetTutorialEgg() const = 0;
    /// The resource path of the egg's template.
    virtual std::string GetEggPath(const RolledEgg& egg) const = 0;
    /// None for an unknown id.
    virtual Ref<ItemConfig> GetItemConfig(const std::string& eggId) const = 0;
    /// The item id of the pet that hatches. It has the egg's rarity.
    virtual std::string GetRandomPet(const std::string& eggId) = 0;
    /// What `GetRandomPet` may give, with the chance of each: by the egg's list, and each kind
    /// once. The chances add up to 1. Throws for an unknown id, as that does.
    virtual std::vector<HatchChance> GetPetChances(const std::string& eggId) const = 0;
};

class EggService final : public Object, public IEggService {
public:
    EggService(ISendAnalyticsService& sendAnalyticsService, IStaticDataService& staticDataService,
               IInventoryService& inventoryService, IConveyorService& conveyorService,
               IRandomService& randomService);

    bool TryBuyEgg(const RolledEgg& egg) override;
    std::optional<RolledEgg> GetRandomEgg() override;
    RolledEgg GetTutorialEgg() const override;
    std::string GetEggPath(const RolledEgg& egg) const override;
    Ref<ItemConfig> GetItemConfig(const std::string& eggId) const override;
    std::string GetRandomPet(const std::string& eggId) override;
    std::vector<HatchChance> GetPetChances(const std::string& eggId) const override;

private:
    RolledEgg Priced(Type type, Rare rare) const;

    ISendAnalyticsService& _sendAnalyticsService;
    IStaticDataService& _staticDataService;
    IInventoryService& _inventoryService;
    IConveyorService& _conveyorService;
    IRandomService& _randomService;
};

} // namespace Game::Scripts::Infrastructure::Service
