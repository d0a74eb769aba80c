/*
 * Turns a set of services into the states of the start-up chain. `GameStateMachine::Initialize`
 * calls each create method once, takes ownership of the state returned and stores it by class.
 * Later entries reuse that object, so a state's fields last from one entry to the next.
 */
#pragma once

#include <memory>

#include "game/boot/states.h"

namespace Game::Scripts::Infrastructure::States {

/// Makes the states, so that the machine need not know what they depend on.
class IStateFactory {
public:
    virtual ~IStateFactory() = default;

    // The concrete return type matters: `GameStateMachine` takes its key from it, so a method
    // returning a pointer to `IState` would file the state where `Enter` could not find it.
    virtual std::unique_ptr<BootstrapState> CreateBootstrapState() = 0;
    virtual std::unique_ptr<LoadPlayerProgressState> CreateLoadPlayerProgressState() = 0;
    virtual std::unique_ptr<LoadLevelState> CreateLoadLevelState() = 0;
    virtual std::unique_ptr<GameSceneLoopState> CreateGameSceneState() = 0;
    virtual std::unique_ptr<GameLoopState> CreateGameLoopState() = 0;
    virtual std::unique_ptr<InitializeLevelState> CreateInitializeLevelState() = 0;
};

class StateFactory final : public Object, public IStateFactory {
public:
    StateFactory(IRemoteConfigService& remoteConfigService, IPlayerProgressService& progressService,
                 IStaticDataService& staticDataService, IFactoryContainer& factoryContainer,
                 IGameStateMachine& stateMachine, ISaveLoadService& saveLoadService,
                 IWindowService& windowService, IGameFactory& gameFactory,
                 IFadeService& fadeService);

    std::unique_ptr<BootstrapState> CreateBootstrapState() override;
    std::unique_ptr<LoadPlayerProgressState> CreateLoadPlayerProgressState() override;
    std::unique_ptr<LoadLevelState> CreateLoadLevelState() override;
    std::unique_ptr<GameSceneLoopState> CreateGameSceneState() override;
    std::unique_ptr<GameLoopState> CreateGameLoopState() override;
    std::unique_ptr<InitializeLevelState> CreateInitializeLevelState() override;

private:
    // Not owned. The states get these same references, so they may outlive this factory but not
    // the services.
    IRemoteConfigService& _remoteConfigService;
    IPlayerProgressService& _progressService;
    IStaticDataService& _staticDataService;
    IFactoryContainer& _factoryContainer;
    IGameStateMachine& _stateMachine;
    ISaveLoadService& _saveLoadService;
    IWindowService& _windowService;
    IGameFactory& _gameFactory;
    IFadeService& _fadeService;
};

} // namespace Game::Scripts::Infrastructure::States
