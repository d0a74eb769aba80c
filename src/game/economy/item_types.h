#pragma once

#include "engine/core/enums.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Data {

// Saved games hold the numbers of these values, and item ids their names.

/// Bits, so that several make a mask. Coins are of none of these types.
NAMED_ENUM(ItemType, Tools = 1, Egg = 2, Pet = 4);

constexpr ItemType operator|(ItemType a, ItemType b) {
    return ItemType{static_cast<int>(a) | static_cast<int>(b)};
}

/// The grade of an egg or a pet.
NAMED_ENUM(Type, Common, Rare, SuperRare, Epic, Legendary, Prismatic);

/// The rarity of an egg, which its pet inherits.
NAMED_ENUM(Rare, Common, Gold, Diamond);

NAMED_ENUM(PetType, Capybara, Cat, Cobra, Dog, Elephant, Fox, Giraffe, Hippopotamus, Horse, Lamb,
           Lion, Panda, Pig, Rabbit, Tiger, Zebra);

NAMED_ENUM(ToolsType, Hammer);

NAMED_ENUM(GardenCellStatus, Free, Pet, Egg);

inline constexpr const char* coinId = "Coins";
inline constexpr const char* hammerId = "ToolsHammer";

/// Such as "EggEpicGold".
inline std::string GetEggId(Type type, Rare rare) {
    return fmt::format("Egg{0}{1}", type, rare);
}

/// Such as "PetCapybaraDiamond".
inline std::string GetPetId(PetType petType, Rare rare) {
    return fmt::format("Pet{0}{1}", petType, rare);
}

} // namespace Game::Scripts::Infrastructure::Data
