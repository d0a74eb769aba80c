/*
 * Maps grades, rarities and pet kinds to pictures through plain lists of key and image pairs. The
 * lists are searched in order, so their order matters only when a key occurs twice.
 */
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::Infrastructure::Data {

struct TypeGrade {
    // The type is qualified because the member takes over its name inside the struct.
    Data::Type Type{};
    Ref<Sprite> Image;
    RECORD_FIELDS(Type, Image);
};

using EggIcon = TypeGrade;
using ConveyorIcon = TypeGrade;

struct RareGrade {
    Data::Rare Rare{};
    Ref<Sprite> Image;
    RECORD_FIELDS(Rare, Image);
};

struct PetIcon {
    Data::PetType PetType{};
    Ref<Sprite> Image;
    RECORD_FIELDS(PetType, Image);
};

/// The pictures of grades, rarities and kinds. Each lookup gives the first match, or none.
class IconDatabase final : public Asset {
public:
    CLASS_FIELDS(IconDatabase, Asset, TypeGrades, RareGrades, PetIcons, EggIcons, ConveyorIcons);

    std::vector<TypeGrade> TypeGrades; ///< Backgrounds.
    std::vector<RareGrade> RareGrades; ///< Badges.
    std::vector<PetIcon> PetIcons;
    // Has the same record type as `TypeGrades` but is a list of its own, so a grade may have one
    // picture as a background and another as an egg.
    std::vector<EggIcon> EggIcons;
    std::vector<ConveyorIcon> ConveyorIcons;

    Ref<Sprite> GetTypeImage(Type type) const;
    Ref<Sprite> GetRareImage(Rare rare) const;
    Ref<Sprite> GetPetIcon(PetType petType) const;
    Ref<Sprite> GetEggIcon(Type type) const;
    Ref<Sprite> GetConveyorIcon(Type type) const;
};

} // namespace Game::Scripts::Infrastructure::Data
