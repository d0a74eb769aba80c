#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/type_name.h"

namespace Engine {

/// Events known by their record's type, for senders and listeners that know nothing of each other.
/// Using a signal that was not declared throws; firing one that nobody listens to is fine.
class SignalBus final : public Object {
public:
    template <class Signal>
    void DeclareSignal() {
        _events.emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    template <class Signal>
    void Subscribe(Action<const Signal&> handler) {
        EventOf<Signal>() += std::move(handler);
    }

    template <class Signal>
    void Unsubscribe(const Action<const Signal&>& handler) {
        EventOf<Signal>() -= handler;
    }

    /// The listeners run inside this call.
    template <class Signal>
    void Fire(const Signal& signal) {
        EventOf<Signal>()(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf() {
        const auto found = _events.find(typeid(Signal));
        if (found == _events.end())
            throw std::logic_error("The signal " + TypeName(typeid(Signal)) + " is not declared.");
        return *static_cast<Event<const Signal&>*>(found->second.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> _events;
};

} // namespace Engine
