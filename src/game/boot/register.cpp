/*
 * Passes the boot code's component classes to the engine's registration in one call; a new one has
 * to join this list.
 */
#include "game/boot/register.h"

#include "engine/scene/register_component.h"
#include "game/boot/bootstrap_installer.h"
#include "game/boot/fake_fade_screen.h"
#include "game/boot/game_bootstrapper.h"
#include "game/boot/game_runner.h"

namespace Game::Scripts {

void RegisterBoot() {
    RegisterComponents<BootstrapInstaller, FakeFadeScreen, GameBootstrapper, GameRunner>();
}

} // namespace Game::Scripts
