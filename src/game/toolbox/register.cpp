#include "game/toolbox/register.h"

#include "engine/scene/register_component.h"
#include "game/toolbox/play_anim.h"

namespace Game::Scripts {

void RegisterToolbox() {
    RegisterComponent<PlayAnim>();
}

} // namespace Game::Scripts
