/*
 * Holds one instance per state class and swaps the active one; the base class's `Enter` calls
 * `ChangeState` and then runs the entry of the state returned.
 */
#include "game/boot/game_state_machine.h"

#include <stdexcept>

#include "game/boot/state_factory.h"

namespace Game::Scripts::Infrastructure::States {

void GameStateMachine::Initialize(IStateFactory& stateFactory) {
    // The order here is free, as states are found by class.
    Register(stateFactory.CreateBootstrapState());
    Register(stateFactory.CreateLoadPlayerProgressState());
    Register(stateFactory.CreateLoadLevelState());
    Register(stateFactory.CreateGameSceneState());
    Register(stateFactory.CreateInitializeLevelState());
    Register(stateFactory.CreateGameLoopState());
}

IExitableState& GameStateMachine::ChangeState(const std::type_info& state) {
    if (_activeState) _activeState->Exit();

    const auto found = _states.find(state);
    if (found == _states.end())
        throw std::out_of_range("The state " + TypeName(state) + " is not registered.");
    // Set before the entry runs, so that when a state enters the next one from its own entry, it
    // is the one whose `Exit` is called.
    _activeState = *found->second;
    return *_activeState;
}

} // namespace Game::Scripts::Infrastructure::States
