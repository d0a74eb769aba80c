/*
 * Gives static access to the icons of the static data. Initialize must run before the first
 * lookup, for it stores the service that Icons reads.
 */
#include "game/toolbox/icon_provide.h"

#include "engine/core/statics.h"

namespace Game::Scripts::Additional {
namespace {

struct IconSource {
    Ref<IStaticDataService> _staticDataService;
};

// Follows the path from the service to the database at every call and caches nothing, so a lookup
// uses the data that the service holds at that moment.
const IconDatabase& Icons() {
    return *Static<IconSource>()._staticDataService->Data()->IconDatabase;
}

} // namespace

void IconProvide::Initialize(IStaticDataService& staticDataService) {
    Static<IconSource>()._staticDataService = staticDataService;
}

Ref<Sprite> IconProvide::GetEggSprite(Type type) {
    return Icons().GetEggIcon(type);
}

Ref<Sprite> IconProvide::GetTypeSprite(Type type) {
    return Icons().GetTypeImage(type);
}

Ref<Sprite> IconProvide::GetPetSprite(PetType petType) {
    return Icons().GetPetIcon(petType);
}

Ref<Sprite> IconProvide::GetConveyorSprite(Type type) {
    return Icons().GetConveyorIcon(type);
}

Ref<Sprite> IconProvide::GetRareSprite(Rare rare) {
    return Icons().GetRareImage(rare);
}

} // namespace Game::Scripts::Additional
