#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/delegate.h"
#include "game/namespaces.h"

namespace Game::Scripts::Characters::StateMachines {

/// A state, known by a value of the enum `T`.
template <class T>
class IState {
public:
    virtual ~IState() = default;

    virtual T Identifier() const = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

/// A state made of two callbacks, either of which may be missing.
template <class T>
class ActionState final : public IState<T> {
public:
    ActionState(T identifier, Action<> onEnter, Action<> onExit)
        : _identifier(identifier), _onEnter(std::move(onEnter)), _onExit(std::move(onExit)) {}

    T Identifier() const override { return _identifier; }
    void Enter() override { _onEnter(); }
    void Exit() override { _onExit(); }

private:
    T _identifier;
    Action<> _onEnter;
    Action<> _onExit;
};

template <class T>
class StateMachine {
public:
    using States = std::vector<std::unique_ptr<IState<T>>>;

    explicit StateMachine(States states) : _states(std::move(states)) {}

    /// Throws before the first `Enter`.
    T CurrentState() const {
        if (!_currentState) throw std::logic_error("No state has been entered yet.");
        return _currentState->Identifier();
    }

    /// Exits the current state first, even if it is the same one. Throws, and stays where it is,
    /// when there is no such state.
    void Enter(T identifier) {
        const auto next = std::ranges::find(_states, identifier, &IState<T>::Identifier);
        if (next == _states.end()) throw std::out_of_range("The state machine has no such state.");
        if (_currentState) _currentState->Exit();
        _currentState = next->get();
        _currentState->Enter();
    }

private:
    States _states;
    IState<T>* _currentState = nullptr;
};

} // namespace Game::Scripts::Characters::StateMachines
