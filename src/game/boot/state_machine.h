#pragma once

#include <concepts>
#include <typeinfo>

#include "engine/async/task.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::States {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() {}
};

class IState : public IExitableState {
public:
    virtual Task<> Enter() = 0;
};

template <class TPayload>
class IPayLoadedState : public IExitableState {
public:
    virtual Task<> Enter(TPayload payload) = 0;
};

/// Holds states by class. `Enter` leaves the active state and returns as soon as the new one's
/// entry first waits; an error in an entry is logged and ends it. It throws `std::out_of_range`
/// for a class that was never registered.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    template <std::derived_from<IState> TState>
    void Enter() {
        static_cast<IState&>(ChangeState(typeid(TState))).Enter();
    }
    template <class TState, class TPayload>
        requires std::derived_from<TState, IPayLoadedState<TPayload>>
    void Enter(TPayload payload) {
        auto& state = static_cast<IPayLoadedState<TPayload>&>(ChangeState(typeid(TState)));
        state.Enter(std::move(payload));
    }

protected:
    virtual IExitableState& ChangeState(const std::type_info& state) = 0;
};

} // namespace Game::Scripts::Infrastructure::States
