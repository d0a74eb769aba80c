#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/guard.h"

namespace Engine {

/// A list of handlers, called in the order in which they were added. Main thread only.
///
/// A handler may do anything to the event while it is raised, even destroy it: one removed
/// meanwhile is not called, and one added waits for the next time. Handlers whose owner is gone
/// leave by themselves, so an `Object` need not unsubscribe when it is destroyed.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void operator+=(Handler handler) {
        if (!handler) return;
        if (!_list) _list = std::make_shared<List>();
        if (_list->handlers.size() == _list->handlers.capacity()) _list->Prune();
        _list->handlers.push_back(std::move(handler));
    }

    /// Removes one equal handler, if there is one.
    void operator-=(const Handler& handler) {
        if (!_list) return;
        const auto found = std::ranges::find(_list->handlers, handler);
        if (found != _list->handlers.end()) *found = {};
    }

    /// Calls every handler; one that throws is logged and the others still run.
    void operator()(Args... args) const {
        ForEach([&](const Handler& handler) { Guard([&] { handler(args...); }); });
    }

    /// Hands each handler to `visit`, for an owner with its own rule about errors.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        if (!_list) return;
        const Walk walk(_list);
        const std::vector<Handler>& handlers = walk.list->handlers;
        for (size_t i = 0, count = handlers.size(); i < count; ++i) {
            if (const Handler handler = handlers[i]) visit(handler);
        }
    }

    bool Contains(const Handler& handler) const {
        return handler && _list && std::ranges::count(_list->handlers, handler) > 0;
    }

    int Count() const {
        return _list ? static_cast<int>(std::ranges::count_if(_list->handlers, IsLive)) : 0;
    }

    bool IsEmpty() const { return Count() == 0; }

    void Clear() {
        if (_list) std::ranges::fill(_list->handlers, Handler{});
    }

private:
    static bool IsLive(const Handler& handler) { return static_cast<bool>(handler); }

    struct List {
        std::vector<Handler> handlers;
        int walks = 0;

        void Prune() {
            if (walks == 0) std::erase_if(handlers, [](const Handler& each) { return !each; });
        }
    };

    /// Keeps the list alive and its positions fixed while handlers run.
    struct Walk {
        explicit Walk(std::shared_ptr<List> walked) : list(std::move(walked)) {
            list->Prune();
            ++list->walks;
        }
        ~Walk() { --list->walks; }

        std::shared_ptr<List> list;
    };

    std::shared_ptr<List> _list;
};

} // namespace Engine
