#pragma once

#include "qor/core/agent_object.h"

namespace Qor {

/// Runs routines for code that is no component: for the whole run, or until the scene that is
/// active now unloads (`bindOnScene`).
class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    /// The host of the routines that are bound to a scene.
    class ForThisScene : public Component {};

    static Coroutine Start(Routine routine, bool bindOnScene = false);
    static Coroutine StartOnScene(Routine routine) { return Start(std::move(routine), true); }
    /// Calls back after the wait, or after each time through it when `repeating`.
    static Coroutine Start(Wait instruction, Action<> callback, bool bindOnScene = true,
                           bool repeating = false);
    static Coroutine Start(Routine instruction, Action<> callback, bool bindOnScene = true);

    static void Stop(const Coroutine& handle) { handle.Stop(); }
    static void StopAllOnScene();

    /// The routines behind those calls, not yet started. An error in the callback is logged; a
    /// repeating one ends when the callback's owner is gone.
    static Routine InstructionCallback(Wait instruction, Action<> callback, bool repeating = false);
    static Routine InstructionCallback(Routine instruction, Action<> callback);

    static Wait WaitRealtime(float delay) { return WaitForSecondsRealtime(delay); }
};

namespace CoroutineExtensions {

inline void Kill(const Coroutine& handle) {
    CoroutineHandler::Stop(handle);
}

/// Calls `complete` once the running routine has ended.
inline Coroutine OnComplete(const Coroutine& handle, Action<> complete, bool bindOnScene = true) {
    return CoroutineHandler::Start(Wait(handle), std::move(complete), bindOnScene);
}

} // namespace CoroutineExtensions
} // namespace Qor
