#pragma once

#include <string>

#include "game/boot/fade_service.h"
#include "game/boot/game_factory.h"
#include "game/boot/game_state_machine.h"
#include "game/config/remote_config_service.h"
#include "game/windows/window_service.h"

namespace Game::Scripts::Infrastructure::States {

// The start-up chain, in order. Each state enters the next one itself.

class BootstrapState final : public Object, public IState {
public:
    explicit BootstrapState(IGameStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    Task<> Enter() override;

private:
    IGameStateMachine& _stateMachine;
};

/// Loads the saved game or starts a new one, and reads the remote values into it.
class LoadPlayerProgressState final : public Object, public IState {
public:
    LoadPlayerProgressState(IRemoteConfigService& remoteConfigService,
                            IPlayerProgressService& progressService,
                            ISaveLoadService& saveLoadService, IGameStateMachine& stateMachine);

    Task<> Enter() override;

private:
    std::string SceneToLoad() const;

    IRemoteConfigService& _remoteConfigService;
    IPlayerProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    IGameStateMachine& _stateMachine;
};

/// Saves, covers the screen and switches to the scene named. A later scene switch starts here.
class LoadLevelState final : public Object, public IPayLoadedState<std::string> {
public:
    LoadLevelState(IFactoryContainer& factoryContainer, ISaveLoadService& saveLoadService,
                   IGameStateMachine& stateMachine, IFadeService& fadeService,
                   IPlayerProgressService& progressService);

    Task<> Enter(std::string sceneName) override;
    void Exit() override;

private:
    void OnLoadProgress(float progress);

    IFactoryContainer& _factoryContainer;
    ISaveLoadService& _saveLoadService;
    IGameStateMachine& _stateMachine;
    IFadeService& _fadeService;
    IPlayerProgressService& _progressService;
};

class InitializeLevelState final : public Object, public IState {
public:
    explicit InitializeLevelState(IGameStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    Task<> Enter() override;

private:
    IGameStateMachine& _stateMachine;
};

/// Puts the gardener into the scene, with the camera behind and the HUD on top.
class GameSceneLoopState final : public Object, public IState {
public:
    GameSceneLoopState(IStaticDataService& staticDataService, IGameStateMachine& stateMachine,
                       IGameFactory& gameFactory, IWindowService& windowService);

    Task<> Enter() override;

private:
    SpawnPointData FirstSpawnPoint() const;
    Task<> CreateHud();

    IStaticDataService& _staticDataService;
    IGameStateMachine& _stateMachine;
    IGameFactory& _gameFactory;
    IWindowService& _windowService;
};

/// Uncovers the screen. From here on the frame loop runs the game.
class GameLoopState final : public Object, public IState {
public:
    explicit GameLoopState(IFadeService& fadeService) : _fadeService(fadeService) {}

    Task<> Enter() override;

private:
    IFadeService& _fadeService;
};

} // namespace Game::Scripts::Infrastructure::States
