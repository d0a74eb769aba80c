#pragma once

#include "engine/async/coroutine.h"
#include "qor/namespaces.h"

namespace Qor {

/// Calls after some seconds, in game time unless `realtime`. A call is lost with the current
/// scene unless it is `undestroyable`.
class DelayedCallHandler {
public:
    /// `any` says whom the call is for, and may be null. A time shorter than the current frame
    /// goes through the next-frame queue and cannot be stopped. Throws for an empty callback.
    static Coroutine Invoke(const Object* any, Action<> callback, float time, bool realtime = false,
                            bool undestroyable = false);
    /// The first call comes after one period. Throws for an empty callback or no period.
    static Coroutine InvokeRepeating(const Object* any, Action<> callback, float repeat_rate,
                                     bool realtime = false, bool undestroyable = false);

    /// In real time.
    static Coroutine DelayedCall(Action<> callback, float t, bool undestroyable = true);
    static Coroutine DelayedCallScaled(Action<> callback, float t, bool undestroyable = true);

    static void StopDelayedCall(const Coroutine& handle) { handle.Stop(); }
};

} // namespace Qor
