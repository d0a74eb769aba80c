#pragma once

#include "engine/render/sprite.h"
#include "game/config/static_data_service.h"

namespace Game::Scripts::Additional {

/// The icon database, for any screen. Each lookup gives none for a picture that the database lacks,
/// and throws before the static data is loaded.
class IconProvide {
public:
    static void Initialize(IStaticDataService& staticDataService);

    static Ref<Sprite> GetEggSprite(Type type);
    /// The background of a grade.
    static Ref<Sprite> GetTypeSprite(Type type);
    static Ref<Sprite> GetPetSprite(PetType petType);
    static Ref<Sprite> GetConveyorSprite(Type type);
    /// The badge of a rarity.
    static Ref<Sprite> GetRareSprite(Rare rare);
};

} // namespace Game::Scripts::Additional
