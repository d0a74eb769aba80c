#pragma once

#include <vector>

#include "qor/core/agent_object.h"

namespace Qor {

/// Runs actions on the main thread in the next frame: the one way by which other threads hand work
/// to the game. Any thread may post, once a post on the main thread has made the agent. A `Ref`
/// must not be made or tested off the main thread, so bind an action's owner beforehand.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    static void Add(Action<> action);
    /// Does nothing when an equal action is waiting.
    static void AddOneTimeCall(Action<> action);
    static bool Contains(const Action<>& action);

    /// Flushes the preferences in the next frame, once however often it is called.
    static void SavePrefs();

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static void Post(Action<> action, bool once);

    std::vector<Action<>> _buffer; ///< The actions being run, so that they run outside the lock.
};

/// An older name for the queue.
class MainThreadDispatcher : public NextFrameCall {
public:
    static void Enqueue(Action<> action) { Add(std::move(action)); }
};

} // namespace Qor
