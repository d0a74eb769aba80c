#pragma once

// The half of `Task<T>` that does not depend on `T`.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/wait.h"

namespace Engine {

class TaskFrame;

/// How a task ended, shared by the task and those who hold or await it.
class TaskOutcome {
public:
    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    /// Logs an error that nobody has looked at.
    ~TaskOutcome();

    bool IsDone() const { return _done; }
    bool HasFailed() const { return _error != nullptr; }

    /// Marks it done and resumes those who wait for it, inside this call.
    void Finish(std::exception_ptr error);
    void AddWaiter(TaskFrame& waiter);
    /// Throws the task's error, if it has one, or a logic error when it is not done.
    void Observe();

private:
    bool _done = false;
    bool _observed = false;
    std::exception_ptr _error;
    std::vector<Ref<TaskFrame>> _waiters;
};

/// A task function that has started and not yet ended.
class TaskFrame : public Object {
public:
    struct WaitAwaiter {
        TaskFrame& frame;

        bool await_ready() const { return !frame._wait; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { frame.EndWait(); }
    };

    /// A frame destroyed before its end counts as cancelled.
    ~TaskFrame() override;

    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() { End(std::current_exception()); }
    WaitAwaiter await_transform(const Wait& wait);

    /// Goes on after an await, unless the owner is gone.
    void Resume();

    /// The number of tasks running.
    static int Count();
    /// Resumes the tasks whose waits end in this pass, and drops those whose owner is gone. The
    /// frame loop calls it.
    static void ResumeAll(WaitPass pass);
    static void CancelAll();

protected:
    TaskFrame(Handle owner, std::shared_ptr<TaskOutcome> outcome);

    void SetCoroutine(std::coroutine_handle<> coroutine) { _coroutine = coroutine; }
    void End(std::exception_ptr error);

    std::shared_ptr<TaskOutcome> _outcome;

private:
    void ResumeIfDue(WaitPass pass);
    void EndWait();

    Handle _owner;
    std::coroutine_handle<> _coroutine;
    std::optional<PendingWait> _wait;
    bool _ended = false;
    std::exception_ptr _error;
};

} // namespace Engine
