#pragma once

// What a routine yields and a task awaits:
//
//     co_yield WaitForSeconds(2);    co_await WaitForSeconds(2);

#include <cstdint>
#include <memory>

#include "engine/core/delegate.h"

namespace Engine {

/// Ends the waits that were given it. Copies share one state.
class CancellationToken {
public:
    void Cancel() const { *_canceled = true; }
    bool IsCanceled() const { return *_canceled; }

private:
    friend struct Wait;

    std::shared_ptr<bool> _canceled = std::make_shared<bool>(false);
};

/// Describes a wait. It starts anew each time that it is yielded.
struct Wait {
    enum class Kind { Frame, ScaledTime, RealTime, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::Frame;
    double seconds = 0;
    Delegate<bool()> condition;
    std::shared_ptr<const bool> canceled;

    /// The same wait, ending its routine or throwing `OperationCanceled` in its task if cancelled.
    Wait WithCancellation(const CancellationToken& token) const;
    bool IsCanceled() const { return canceled && *canceled; }
};

/// These end after the updates of a later frame, however short the time.
Wait NextFrame();
Wait WaitForSeconds(double seconds);
Wait WaitForSecondsRealtime(double seconds);

/// Ends when the condition holds, or when its owner is gone. It is tested after each frame's
/// updates; a task also tests it at once, and then does not wait at all.
Wait WaitUntil(Delegate<bool()> condition);

/// Ends after the physics of the next fixed step.
Wait WaitForFixedUpdate();
/// Ends after drawing, in this frame if that is still to come.
Wait WaitForEndOfFrame();

/// The three places in a frame where waits end.
enum class WaitPass { Update, FixedStep, EndOfFrame };

/// A wait that has started.
class PendingWait {
public:
    explicit PendingWait(Wait wait = {});

    bool IsOver(WaitPass pass) const;
    bool IsCanceled() const { return _wait.IsCanceled(); }

    /// A wait never ends in the pass in which it started, so the scheduler counts them.
    static void BeginPass();

private:
    Wait _wait;
    std::int64_t _frame;
    std::int64_t _pass;
    double _end;
};

} // namespace Engine
