#pragma once

#include <type_traits>
#include <utility>

#include "engine/async/owner.h"
#include "engine/async/task_frame.h"
#include "engine/core/guard.h"

namespace Engine {

template <class T>
struct TaskResult : TaskOutcome {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskOutcome {};

template <class T>
class TaskPromise;

/// The result of a function that starts at once and may await waits and other tasks:
///
///     Task<> Conveyor::SpawnLoop() {
///         while (_active) {
///             co_await SpawnEgg();
///             co_await WaitForSeconds(spawnTime);
///         }
///     }
///
/// It runs on whether or not the `Task` is kept, on the main thread. What it throws goes to those
/// who await it, or to the log when nobody does. A method of an `Object` is cancelled when that
/// object is destroyed; those who await it then get `OperationCanceled`, which ends them quietly.
/// Take parameters by value, and never make a lambda one.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    explicit Task(std::shared_ptr<TaskResult<T>> result) : _result(std::move(result)) {}

    bool IsDone() const { return _result->IsDone(); }
    /// True when it threw or was cancelled.
    bool HasFailed() const { return _result->HasFailed(); }

    /// The result of a task that is done; throws what the task threw.
    T Result() const {
        _result->Observe();
        if constexpr (!std::is_void_v<T>) return *_result->value;
    }

    /// A routine can yield a task to wait until it is done.
    operator Wait() const {
        return WaitUntil([result = _result] { return result->IsDone(); });
    }

    struct Awaiter {
        std::shared_ptr<TaskResult<T>> result;
        TaskFrame& waiter;

        // Not an aggregate, whose members g++ 12 would destroy twice in an await.
        Awaiter(const Task& task, TaskFrame& frame) : result(task._result), waiter(frame) {}

        bool await_ready() const { return result->IsDone(); }
        void await_suspend(std::coroutine_handle<>) const { result->AddWaiter(waiter); }
        T await_resume() const { return Task(result).Result(); }
    };

private:
    std::shared_ptr<TaskResult<T>> _result;
};

template <class T>
class TaskReturn : public TaskFrame {
public:
    using TaskFrame::TaskFrame;

    void return_value(T value) {
        static_cast<TaskResult<T>&>(*_outcome).value = std::move(value);
        End(nullptr);
    }
};

template <>
class TaskReturn<void> : public TaskFrame {
public:
    using TaskFrame::TaskFrame;

    void return_void() { End(nullptr); }
};

template <class T>
class TaskPromise : public TaskReturn<T> {
public:
    template <class... Args>
    explicit TaskPromise(const Args&... args)
        : TaskReturn<T>(CoroutineOwner(args...), std::make_shared<TaskResult<T>>()) {}

    Task<T> get_return_object() {
        this->SetCoroutine(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(std::static_pointer_cast<TaskResult<T>>(this->_outcome));
    }

    using TaskFrame::await_transform;

    template <class U>
    typename Task<U>::Awaiter await_transform(const Task<U>& task) {
        return {task, *this};
    }
};

/// A task that is ended by hand. Those who await it go on inside the call that ends it.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_result); }

    /// Each answers false, and changes nothing, when the task is done already.
    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if constexpr (!std::is_void_v<T>) {
            if (!_result->IsDone()) _result->value.emplace(std::forward<Value>(value)...);
        }
        return TrySetException(nullptr);
    }

    bool TrySetCanceled() const {
        return TrySetException(std::make_exception_ptr(OperationCanceled()));
    }

    bool TrySetException(std::exception_ptr error) const {
        const auto result = _result; // A waiter may replace this source.
        if (result->IsDone()) return false;
        result->Finish(std::move(error));
        return true;
    }

private:
    std::shared_ptr<TaskResult<T>> _result = std::make_shared<TaskResult<T>>();
};

} // namespace Engine
