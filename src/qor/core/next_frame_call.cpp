#include "qor/core/next_frame_call.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "engine/device/player_prefs.h"
#include "qor/core/catched_exception.h"
#include "qor/core/main_thread.h"

namespace Qor {
namespace {

struct State {
    std::mutex lock;
    std::vector<Action<>> queue;
    std::atomic<bool> pending = false; ///< Spares idle frames the lock.
    std::atomic<bool> drained = false; ///< Whether there is an agent, for other threads to see.
};

} // namespace

void NextFrameCall::Add(Action<> action) {
    Post(std::move(action), false);
}

void NextFrameCall::AddOneTimeCall(Action<> action) {
    Post(std::move(action), true);
}

bool NextFrameCall::Contains(const Action<>& action) {
    State& state = Static<State>();
    const std::lock_guard guard(state.lock);
    return std::ranges::count(state.queue, action) > 0;
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(&PlayerPrefs::Save);
}

void NextFrameCall::Post(Action<> action, bool once) {
    // Compared rather than tested, since a test asks after the owner, which only one thread may.
    if (action == Action<>()) return Log::Error("NextFrameCall Please remove call to empty Action");

    State& state = Static<State>();
    {
        const std::lock_guard guard(state.lock);
        if (!once || std::ranges::count(state.queue, action) == 0) {
            state.queue.push_back(std::move(action));
        }
        state.pending = true;
    }
    if (state.drained) return;
    Utils::Try("NextFrameCall", [] {
        if (!IsMainThread()) throw std::logic_error("Only the main thread can create the agent.");
        CheckAgent();
    });
}

void NextFrameCall::Awake() {
    AgentObject::Awake();
    Static<State>().drained = true;
}

void NextFrameCall::OnDestroy() {
    if (IsAgent()) Static<State>().drained = false;
}

void NextFrameCall::Update() {
    State& state = Static<State>();
    if (!state.pending) return;
    {
        const std::lock_guard guard(state.lock);
        _buffer.swap(state.queue);
        state.pending = false;
    }
    for (const Action<>& action : _buffer) Guard([&] { Utils::Try("NextFrameCall", action); });
    _buffer.clear();
}

} // namespace Qor
