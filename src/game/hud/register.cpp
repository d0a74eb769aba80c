#include "game/hud/register.h"

#include "engine/scene/register_component.h"
#include "game/hud/character_main.h"
#include "game/hud/hotbar_main.h"

namespace Game::Scripts {

void RegisterHud() {
    RegisterComponents<CharacterMain, HotbarMain>();
}

} // namespace Game::Scripts
