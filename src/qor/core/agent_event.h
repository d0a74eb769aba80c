#pragma once

#include "qor/core/safe_event.h"

namespace Qor {

/// The subscribing side of an event whose agent runs only when someone listens.
template <class... Args>
struct AgentEvent {
    SafeEvent<Action<Args...>>& event;
    /// Gets the agent going before a subscription. False turns the subscriber away.
    bool (*accept)();
    /// Called, if given, when the last subscriber has left.
    void (*rest)() = nullptr;

    void operator+=(Action<Args...> call) const {
        if (accept()) event += std::move(call);
    }

    void operator-=(const Action<Args...>& call) const {
        event -= call;
        if (rest && !event) rest();
    }
};

} // namespace Qor
