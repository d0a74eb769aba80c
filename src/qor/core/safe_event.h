#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/log.h"
#include "qor/core/catched_exception.h"

namespace Qor {

template <class T>
class SafeEvent {
    static_assert(!std::is_same_v<T, T>, "Supported Delegate types only.");
};

/// The framework's event, such as `SafeEvent<Action<bool>>`. Unlike a plain `Event` it holds a
/// subscriber at most once, and drops one that throws. Subscribers may change it in any way while
/// it is raised: one removed before its turn is not called, and one added is called in the same
/// `Invoke` unless the last subscriber added it, the last of those still there when it was called.
/// `InvokeAndClear` leaves all those added to the next time. Main thread only.
template <class... Args>
class SafeEvent<Action<Args...>> {
public:
    using Call = Action<Args...>;

    SafeEvent() = default;
    SafeEvent(Call call) { *this += std::move(call); }
    SafeEvent(SafeEvent&&) noexcept = default;
    SafeEvent& operator=(SafeEvent&&) noexcept = default;

    void operator+=(Call call) {
        if (!call) return;
        if (!_invocationList) _invocationList = std::make_shared<List>();
        _invocationList->Add(std::move(call));
    }

    void operator-=(const Call& call) {
        if (_invocationList) _invocationList->Remove(call);
    }

    /// True when anyone has subscribed.
    explicit operator bool() const { return Count() > 0; }
    int Count() const {
        return _invocationList
                   ? static_cast<int>(std::ranges::count_if(_invocationList->nodes, IsPresent))
                   : 0;
    }

    void Invoke(Args... args) {
        const auto list = _invocationList; // A subscriber may destroy this event.
        if (list) Walk(*list, "SafeEvent remove with TargetInvocationException: ", true, args...);
    }

    /// Calls every subscriber one last time. Those added meanwhile are all that remain.
    void InvokeAndClear(Args... args) {
        const auto list = std::move(_invocationList);
        if (!list) return;
        Walk(*list, "SafeEvent TargetInvocationException: ", false, args...);
        list->Clear();
    }

    void Clear() {
        if (_invocationList) _invocationList->Clear();
    }

    std::vector<Call> GetInvocationList() const {
        std::vector<Call> calls;
        if (_invocationList)
            std::ranges::copy_if(_invocationList->nodes, std::back_inserter(calls), IsPresent);
        return calls;
    }

    std::list<Call> CopyToList() const {
        const std::vector<Call> calls = GetInvocationList();
        return {calls.begin(), calls.end()};
    }

private:
    static bool IsPresent(const Call& call) { return static_cast<bool>(call); }

    /// While a walk is on it, a node that leaves is only emptied, as a walk may hold it as the next
    /// one. A walk that passes an empty node takes it out when no other walk is on the list.
    struct List {
        std::list<Call> nodes;
        int walks = 0;

        void Add(Call call) {
            if (walks == 0) std::erase_if(nodes, std::not_fn(IsPresent));
            if (std::ranges::find(nodes, call) == nodes.end()) nodes.push_back(std::move(call));
        }

        void Remove(const Call& call) {
            const auto found = std::ranges::find(nodes, call);
            if (found == nodes.end()) return;
            if (walks > 0) {
                *found = {};
            } else {
                nodes.erase(found);
            }
        }

        void Clear() {
            if (walks == 0) return nodes.clear();
            std::ranges::fill(nodes, Call{});
        }
    };

    /// Reads each node's successor before calling it, passing over those already removed: a
    /// subscriber added by an earlier one is reached, and one added by the last that is left is
    /// not. A successor removed during the call is passed over when the walk comes to it, and the
    /// walk goes on with what follows it by then.
    static void Walk(List& list, const char* notice, bool dropFailed, Args&... args) {
        const Walking walking(list);
        for (auto node = list.nodes.begin(); node != list.nodes.end();) {
            const auto successor = std::find_if(std::next(node), list.nodes.end(), IsPresent);
            if (const Call call = *node; call && !TryCall(notice, call, args...) && dropFailed) {
                *node = {};
            }
            if (dropFailed && !*node && list.walks == 1) list.nodes.erase(node);
            node = successor;
        }
    }

    struct Walking {
        explicit Walking(List& walked) : list(walked) { ++list.walks; }
        ~Walking() { --list.walks; }
        List& list;
    };

    /// `notice` is for a failure that carries no error to log.
    static bool TryCall(const char* notice, const Call& call, Args&... args) {
        try {
            return Utils::Try("SafeEvent", [&] { call(args...); });
        } catch (...) {
            Log::Info("{}an error of an unknown kind", notice);
            return false;
        }
    }

    std::shared_ptr<List> _invocationList; ///< Made by the first subscription.
};

} // namespace Qor
