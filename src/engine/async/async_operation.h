#pragma once

#include <memory>

#include "engine/async/wait.h"

namespace Engine {

/// Work that the engine does over several frames, such as a scene load or a web request. Copies
/// share one state. Main thread only.
class AsyncOperation {
public:
    /// No operation: it tests false and counts as done.
    AsyncOperation() = default;
    static AsyncOperation Begin();

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const AsyncOperation&) const = default;

    /// A number that no other operation of the run has.
    int Id() const;
    bool IsDone() const;
    /// From 0 to 1.
    float Progress() const;
    /// Calls `handler` when the operation ends, or at once when it has.
    void OnCompleted(Action<const AsyncOperation&> handler) const;
    /// Yielding or awaiting it waits until it is done.
    operator Wait() const;

    /// A scene load that is not allowed to activate its scene holds at a progress of 0.9.
    void AllowSceneActivation(bool allow) const;
    bool IsSceneActivationAllowed() const;

    /// For whoever does the work.
    void SetProgress(float progress) const;
    void Complete() const;

private:
    struct State;

    std::shared_ptr<State> _state;
};

} // namespace Engine
