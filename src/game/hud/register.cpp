/*
 * Registers the HUD's component types in one call. `BannerRunner` is not in the list;
 * `BannerUtils` adds it by type from code.
 */
#include "game/hud/register.h"

#include "engine/scene/register_component.h"
#include "game/hud/character_main.h"
#include "game/hud/hotbar_main.h"
#include "game/hud/key_shortcut.h"
#include "game/hud/money_display.h"
#include "game/hud/money_main.h"
#include "game/hud/quit_menu_gate.h"

namespace Game::Scripts {

void RegisterHud() {
    RegisterComponents<CharacterMain, HotbarMain, HotbarSlot, KeyShortcut, MoneyDisplay, MoneyMain,
                       QuitMenuGate>();
}

} // namespace Game::Scripts
