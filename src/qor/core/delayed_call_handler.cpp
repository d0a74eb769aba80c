#include "qor/core/delayed_call_handler.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "qor/core/coroutine_handler.h"
#include "qor/core/next_frame_call.h"

namespace Qor {
namespace {

void Require(const Action<>& callback) {
    if (callback == Action<>()) throw std::invalid_argument("callback cannot be empty");
}

Wait Delay(float seconds, bool realtime) {
    return realtime ? CoroutineHandler::WaitRealtime(seconds) : WaitForSeconds(seconds);
}

} // namespace

Coroutine DelayedCallHandler::Invoke(const Object*, Action<> callback, float time, bool realtime,
                                     bool undestroyable) {
    Require(callback);
    if (time < Time::DeltaTime()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable);
}

Coroutine DelayedCallHandler::InvokeRepeating(const Object*, Action<> callback, float repeat_rate,
                                              bool realtime, bool undestroyable) {
    Require(callback);
    if (!(repeat_rate > 0)) throw std::invalid_argument("repeat_rate cannot be zero");
    return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback),
                                   !undestroyable, true);
}

Coroutine DelayedCallHandler::DelayedCall(Action<> callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(WaitForSecondsRealtime(t), std::move(callback), !undestroyable);
}

Coroutine DelayedCallHandler::DelayedCallScaled(Action<> callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(WaitForSeconds(t), std::move(callback), !undestroyable);
}

} // namespace Qor
