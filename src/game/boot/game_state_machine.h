#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/object.h"
#include "game/boot/state_machine.h"

namespace Game::Scripts::Infrastructure::States {

class IStateFactory;

/// Runs the chain of states in states.h, from boot to the game loop.
class IGameStateMachine : public IStateMachine {
public:
    /// Makes and registers the states.
    virtual void Initialize(IStateFactory& stateFactory) = 0;
};

class GameStateMachine final : public Object, public IGameStateMachine {
public:
    void Initialize(IStateFactory& stateFactory) override;

    /// True while a `TState` is the state last entered.
    template <class TState>
    bool IsIn() const {
        return dynamic_cast<const TState*>(_activeState.Get()) != nullptr;
    }

private:
    template <class TState>
    void Register(std::unique_ptr<TState> state) {
        _states[typeid(TState)] = std::move(state);
    }
    IExitableState& ChangeState(const std::type_info& state) override;

    std::map<std::type_index, std::unique_ptr<IExitableState>> _states;
    Ref<IExitableState> _activeState;
};

} // namespace Game::Scripts::Infrastructure::States
