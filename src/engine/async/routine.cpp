/*
 * Steps a coroutine frame that the Routine owns, leaving each yielded wait or nested routine in
 * the promise for the caller to fetch.
 */
#include "engine/async/routine.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // Moving a routine onto itself is harmless: the swap hands its frame back.
    Routine taken(std::move(other));
    std::swap(_frame, taken._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::MoveNext() {
    if (!_frame || _frame.done() || IsOrphaned()) return false;
    _frame.resume();
    // The promise caught it inside the frame; here it reaches the caller of MoveNext.
    if (const std::exception_ptr error = _frame.promise()._error) std::rethrow_exception(error);
    return !_frame.done();
}

Routine Routine::TakeNested() {
    return std::move(_frame.promise()._nested);
}

const Wait& Routine::CurrentWait() const {
    return _frame.promise()._wait;
}

bool Routine::IsOrphaned() const {
    return _frame && _frame.promise()._owner.IsStale();
}

std::suspend_always Routine::promise_type::yield_value(const Wait& wait) {
    _wait = wait;
    _nested = {};
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    _wait = NextFrame();
    _nested = std::move(nested);
    return {};
}

} // namespace Engine
