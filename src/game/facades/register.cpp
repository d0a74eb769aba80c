#include "game/facades/register.h"

#include "game/facades/sleepless_scene_offer.h"
#include "qor/scenes/offer_registry.h"

namespace Game::Scripts {

void RegisterFacades() {
    InitializeSceneOffer<SleeplessSceneOffer>();
}

} // namespace Game::Scripts
