#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "qor/core/catched_exception.h"

namespace Qor {

template <class T>
class SafeEvent {
    static_assert(!std::is_same_v<T, T>, "Supported Delegate types only.");
};

/// The framework's event, such as `SafeEvent<Action<bool>>`. Unlike a plain `Event` it holds a
/// subscriber at most once, and drops one that throws. Subscribers may change it in any way while
/// it is raised: one removed is not called, and one added waits for the next time. Main thread
/// only.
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
        if (!_invocationList) _invocationList = std::make_shared<Event<Args...>>();
        if (!_invocationList->Contains(call)) *_invocationList += std::move(call);
    }

    void operator-=(const Call& call) {
        if (_invocationList) *_invocationList -= call;
    }

    /// True when anyone has subscribed.
    explicit operator bool() const { return Count() > 0; }
    int Count() const { return _invocationList ? _invocationList->Count() : 0; }

    void Invoke(Args... args) {
        const auto list = _invocationList; // A subscriber may destroy this event.
        if (!list) return;
        list->ForEach([&](const Call& call) {
            if (!TryCall("SafeEvent remove with TargetInvocationException: ", call, args...)) {
                *list -= call;
            }
        });
    }

    /// Calls every subscriber one last time. Those added meanwhile are all that remain.
    void InvokeAndClear(Args... args) {
        const auto list = std::move(_invocationList);
        if (!list) return;
        list->ForEach([&](const Call& call) {
            TryCall("SafeEvent TargetInvocationException: ", call, args...);
        });
    }

    void Clear() {
        if (_invocationList) _invocationList->Clear();
    }

    std::vector<Call> GetInvocationList() const {
        std::vector<Call> calls;
        if (_invocationList) _invocationList->ForEach([&](Call call) { calls.push_back(call); });
        return calls;
    }

    std::list<Call> CopyToList() const {
        const std::vector<Call> calls = GetInvocationList();
        return {calls.begin(), calls.end()};
    }

private:
    /// `notice` is for a failure that carries no error to log.
    static bool TryCall(const char* notice, const Call& call, Args&... args) {
        try {
            return Utils::Try("SafeEvent", [&] { call(args...); });
        } catch (...) {
            Log::Info("{}an error of an unknown kind", notice);
            return false;
        }
    }

    std::shared_ptr<Event<Args...>> _invocationList; ///< Made by the first subscription.
};

} // namespace Qor
