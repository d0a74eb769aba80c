/*
 * Announces and counts a scene switch, then hands the scene's name to `LoadLevelState`, which does
 * the loading; a restart counts as a switch to the current scene.
 */
#include "game/boot/scene_loader_service.h"

#include "game/boot/states.h"
#include "game/facades/scene_loader.h"
#include "game/toolbox/saturating.h"

namespace Game::Scripts::Infrastructure::Service {

SceneLoaderService::SceneLoaderService(IGameStateMachine& gameStateMachine,
                                       IPlayerProgressService& progressService)
    : _gameStateMachine(gameStateMachine), _progressService(progressService) {}

int SceneLoaderService::GetCountSwitchScene() const {
    return _progressService.Progress().GameData->CountScene;
}

void SceneLoaderService::SwitchToScene(Scenes scene) {
    // Listeners still read the old counts here.
    _onSwitchToScene(scene);
    // Counted before the state is entered, because its entry begins by saving: a count of 7 is
    // already 8 in that save.
    _progressService.Progress().GameData->CountScene = SaturatingAdd(GetCountSwitchScene(), 1);
    ++_sessionCountName;
    _gameStateMachine.Enter<LoadLevelState>(EnumName(scene));
}

void SceneLoaderService::RestartScene() {
    SwitchToScene(SceneLoader::GetCurrentScene());
}

} // namespace Game::Scripts::Infrastructure::Service
