#pragma once

#include <mutex>
#include <vector>

#include "engine/core/delegate.h"
#include "qor/namespaces.h"

namespace Qor {

/// An event that any thread may subscribe to, while the main thread raises it. An error in a
/// handler passes to whoever raised it.
template <class... Args>
class AtomicEvent {
public:
    using Handler = Action<Args...>;

    void operator+=(Handler handler) {
        const std::lock_guard guard(_lock);
        _handlers.push_back(std::move(handler));
    }

    void operator-=(const Handler& handler) {
        const std::lock_guard guard(_lock);
        std::erase(_handlers, handler);
    }

    void operator()(Args... args) const {
        for (const Handler& handler : Handlers()) handler(args...);
    }

private:
    std::vector<Handler> Handlers() const {
        const std::lock_guard guard(_lock);
        return _handlers;
    }

    mutable std::mutex _lock;
    std::vector<Handler> _handlers;
};

} // namespace Qor
