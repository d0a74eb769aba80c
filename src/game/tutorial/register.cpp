/*
 * Registers the tutorial components together with NavMeshPathDrawer, to which EggStart and
 * PlaceStart hold references.
 */
#include "game/tutorial/register.h"

#include "engine/scene/register_component.h"
#include "game/character/character_service.h"
#include "game/tutorial/base_tutorial.h"
#include "game/tutorial/egg_start.h"
#include "game/tutorial/place_start.h"

namespace Game::Scripts {

void RegisterTutorial() {
    RegisterComponents<NavMeshPathDrawer, BaseTutorial, EggStart, PlaceStart>();
}

} // namespace Game::Scripts
