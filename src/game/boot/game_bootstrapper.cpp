/*
 * Stops the screen from sleeping, enters the first state and keeps its own object across scene
 * loads; the states must be registered by then.
 */
#include "game/boot/game_bootstrapper.h"

#include "engine/device/screen.h"
#include "game/boot/states.h"

namespace Game::Scripts::Infrastructure::RootComposition {

void GameBootstrapper::Initialize() {
    Screen::SetSleepTimeout(Screen::NeverSleep);
    _stateMachine->Enter<BootstrapState>();
    DontDestroyOnLoad(GetGameObject());
}

} // namespace Game::Scripts::Infrastructure::RootComposition
