/*
 * Builds each state of the start-up chain from the services it needs. The factory is given all the
 * services once, and each create method passes on its share. The constructors on both sides just
 * store references, so no service is called while states are made; work begins when the machine
 * enters one. The services must outlive the factory and the states.
 */
#include "game/boot/state_factory.h"

namespace Game::Scripts::Infrastructure::States {

StateFactory::StateFactory(IRemoteConfigService& remoteConfigService,
                           IPlayerProgressService& progressService,
                           IStaticDataService& staticDataService,
                           IFactoryContainer& factoryContainer, IGameStateMachine& stateMachine,
                           ISaveLoadService& saveLoadService, IWindowService& windowService,
                           IGameFactory& gameFactory, IFadeService& fadeService)
    : _remoteConfigService(remoteConfigService),
      _progressService(progressService),
      _staticDataService(staticDataService),
      _factoryContainer(factoryContainer),
      _stateMachine(stateMachine),
      _saveLoadService(saveLoadService),
      _windowService(windowService),
      _gameFactory(gameFactory),
      _fadeService(fadeService) {}

std::unique_ptr<BootstrapState> StateFactory::CreateBootstrapState() {
    // This must be the same machine that registers these states, since they enter the next state
    // through it.
    return std::make_unique<BootstrapState>(_stateMachine);
}

std::unique_ptr<LoadPlayerProgressState> StateFactory::CreateLoadPlayerProgressState() {
    return std::make_unique<LoadPlayerProgressState>(_remoteConfigService, _progressService,
                                                     _saveLoadService, _stateMachine);
}

std::unique_ptr<LoadLevelState> StateFactory::CreateLoadLevelState() {
    return std::make_unique<LoadLevelState>(_factoryContainer, _saveLoadService, _stateMachine,
                                            _fadeService, _progressService);
}

std::unique_ptr<GameSceneLoopState> StateFactory::CreateGameSceneState() {
    return std::make_unique<GameSceneLoopState>(_staticDataService, _stateMachine, _gameFactory,
                                                _windowService);
}

std::unique_ptr<GameLoopState> StateFactory::CreateGameLoopState() {
    // Takes no state machine, because the chain ends here.
    return std::make_unique<GameLoopState>(_fadeService);
}

std::unique_ptr<InitializeLevelState> StateFactory::CreateInitializeLevelState() {
    return std::make_unique<InitializeLevelState>(_stateMachine);
}

} // namespace Game::Scripts::Infrastructure::States
