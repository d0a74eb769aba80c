#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/async/owner.h"
#include "engine/async/wait.h"

namespace Engine {

/// A function that runs in steps, yielding a `Wait` or another routine between them:
///
///     Routine Pet::Call() {
///         while (true) {
///             co_yield WaitForSeconds(Random::Range(2.0f, 5.0f));
///             PlayVoice();
///         }
///     }
///
/// It does nothing until it is started (`Component::StartCoroutine`) or stepped by hand. A method
/// of an `Object` ends with that object. Take parameters by value, and never make a lambda one.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// No routine. Yielding it waits for one frame.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }

    /// Runs to the next yield. False once it has ended; passes on what it throws.
    bool MoveNext();
    /// After a `MoveNext` that answered true: takes the routine that was yielded, if one was.
    Routine TakeNested();
    /// Otherwise, the wait that was yielded.
    const Wait& CurrentWait() const;

    /// True for a method of an object that is gone.
    bool IsOrphaned() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

class Routine::promise_type {
public:
    template <class... Args>
    explicit promise_type(const Args&... args) : _owner(CoroutineOwner(args...)) {}

    Routine get_return_object() {
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(const Wait& wait);
    std::suspend_always yield_value(Routine&& nested);
    void return_void() const {}
    void unhandled_exception() { _error = std::current_exception(); }

private:
    friend class Routine;

    Handle _owner;
    Wait _wait;
    Routine _nested;
    std::exception_ptr _error;
};

} // namespace Engine
