#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/asset.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::Infrastructure::Data {

// Chances are weights: they need not add up to anything.

struct EggRare {
    Data::Rare Rare{};
    float Chance = 0;
    RECORD_FIELDS(Rare, Chance);
};

/// One grade of egg that a belt carries, and the rarities that it comes in.
struct EggConfig {
    Data::Type Type{};
    float Chance = 0;
    std::vector<Data::EggRare> EggRare;
    RECORD_FIELDS(Type, Chance, EggRare);
};

/// One level of the belt.
class ConveyorConfig final : public Asset {
public:
    CLASS_FIELDS(ConveyorConfig, Asset, Level, Grade, Price, EggConfigs, NewPet, NewEggs);

    int Level = 0;
    Type Grade{}; ///< The grade that the level stands for in the shop.
    int Price = 0;
    std::vector<EggConfig> EggConfigs;
    std::vector<PetType> NewPet; ///< What the shop advertises, like `NewEggs`.
    std::vector<Type> NewEggs;
};

class ConveyorDatabase final : public Asset {
public:
    CLASS_FIELDS(ConveyorDatabase, Asset, ConveyorConfigs);

    std::vector<Ref<ConveyorConfig>> ConveyorConfigs;
};

} // namespace Game::Scripts::Infrastructure::Data
