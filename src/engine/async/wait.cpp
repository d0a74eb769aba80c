/*
 * Builds the descriptions of waits and decides when a started one is over. PendingWait notes the
 * frame, pass and clock at its start, and IsOver compares them with the present.
 */
#include "engine/async/wait.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

struct Passes {
    std::int64_t count = 0;
};

/// Lets sixty frames of 1/60 s make a whole second.
constexpr double tolerance = 1e-6;

double NowFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now();
}

} // namespace

Wait Wait::WithCancellation(const CancellationToken& token) const {
    // Shares the token's flag, so a later Cancel is seen; a token given earlier is replaced.
    return {kind, seconds, condition, token._canceled};
}

Wait NextFrame() {
    return {};
}
Wait WaitForSeconds(double seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}
Wait WaitForSecondsRealtime(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
Wait WaitUntil(Delegate<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
Wait WaitForFixedUpdate() {
    return {Wait::Kind::FixedStep};
}
Wait WaitForEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// Two seconds started at 10 end at 11.999999.
PendingWait::PendingWait(Wait wait)
    : _wait(std::move(wait)),
      _frame(Time::FrameCount()),
      _pass(Static<Passes>().count),
      _end(NowFor(_wait.kind) + _wait.seconds - tolerance) {}

bool PendingWait::IsOver(WaitPass pass) const {
    // Tested before cancellation, so even a cancelled wait lasts beyond the pass it started in.
    if (_pass == Static<Passes>().count) return false;
    if (IsCanceled()) return true;

    switch (_wait.kind) {
        case Wait::Kind::FixedStep: return pass == WaitPass::FixedStep;
        case Wait::Kind::EndOfFrame: return pass == WaitPass::EndOfFrame;
        case Wait::Kind::Condition:
            return pass == WaitPass::Update && (!_wait.condition || _wait.condition());
        default:
            // NextFrame adds no seconds, so the frame count alone holds it back. The negated
            // comparison ends a wait whose time is not a number, which would otherwise last
            // forever.
            return pass == WaitPass::Update && Time::FrameCount() > _frame &&
                   !(NowFor(_wait.kind) < _end);
    }
}

void PendingWait::BeginPass() {
    ++Static<Passes>().count;
}

} // namespace Engine
