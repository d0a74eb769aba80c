/*
 * Keeps a list of running tasks and resumes those whose waits are over. A resumed task runs to its
 * next await, or to its end, where its frame destroys itself. The frame's destructor finishes the
 * shared outcome, and that resumes the tasks awaiting it.
 */
#include "engine/async/task_frame.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/core/statics.h"

namespace Engine {
namespace {

struct Tasks {
    ~Tasks() { TaskFrame::CancelAll(); }

    std::vector<Ref<TaskFrame>> frames;
    bool canceling = false;
};

} // namespace

TaskOutcome::~TaskOutcome() {
    if (_error && !_observed) ReportUnhandled(_error);
}

void TaskOutcome::Finish(std::exception_ptr error) {
    _done = true;
    _error = std::move(error);
    // The list is taken out first, as resumed tasks can reach this outcome again. One of them may
    // also destroy a later waiter, hence the null check.
    for (const Ref<TaskFrame>& waiter : std::exchange(_waiters, {})) {
        if (waiter) waiter->Resume();
    }
}

void TaskOutcome::AddWaiter(TaskFrame& waiter) {
    std::erase(_waiters, nullptr);
    _waiters.emplace_back(waiter);
}

void TaskOutcome::Observe() {
    if (!_done) throw std::logic_error("The task has not ended yet.");
    _observed = true;
    if (_error) std::rethrow_exception(_error);
}

TaskFrame::TaskFrame(Handle owner, std::shared_ptr<TaskOutcome> outcome)
    : _outcome(std::move(outcome)), _owner(owner) {
    Static<Tasks>().frames.emplace_back(this);
}

// Waiters go on from here, after the task's locals are gone, as they would after a plain call.
TaskFrame::~TaskFrame() {
    _outcome->Finish(_ended ? _error : std::make_exception_ptr(OperationCanceled()));
}

void TaskFrame::End(std::exception_ptr error) {
    _ended = true;
    _error = std::move(error);
}

TaskFrame::WaitAwaiter TaskFrame::await_transform(const Wait& wait) {
    if (wait.IsCanceled()) throw OperationCanceled();
    // A condition that holds already stores no wait, so await_ready answers true and the task runs
    // on.
    if (wait.kind != Wait::Kind::Condition || !wait.condition()) _wait.emplace(wait);
    return {*this};
}

void TaskFrame::EndWait() {
    // Read before the reset, which lets go of the cancellation flag.
    const bool canceled = _wait && _wait->IsCanceled();
    _wait.reset();
    if (canceled) throw OperationCanceled();
}

void TaskFrame::Resume() {
    // During CancelAll, finishing one task must not wake another that is about to be destroyed.
    if (!_owner.IsStale() && !Static<Tasks>().canceling) _coroutine.resume();
}

void TaskFrame::ResumeIfDue(WaitPass pass) {
    bool due = false;
    // A task that awaits another task has no _wait, so it is not due here; Finish resumes it.
    if (_owner.IsStale() || !Guard([&] { due = _wait && _wait->IsOver(pass); }))
        return _coroutine.destroy();
    if (due) Resume();
}

int TaskFrame::Count() {
    const auto& frames = Static<Tasks>().frames;
    return static_cast<int>(std::ssize(frames) - std::count(frames.begin(), frames.end(), nullptr));
}

void TaskFrame::ResumeAll(WaitPass pass) {
    auto& frames = Static<Tasks>().frames;
    // Resumed tasks may start others, which grows the list, so this goes by index and erases ended
    // entries afterwards.
    for (size_t i = 0; i < frames.size(); ++i) {
        if (TaskFrame* frame = frames[i].Get()) frame->ResumeIfDue(pass);
    }
    std::erase(frames, nullptr);
}

void TaskFrame::CancelAll() {
    Tasks& tasks = Static<Tasks>();
    tasks.canceling = true;
    for (size_t i = 0; i < tasks.frames.size(); ++i) {
        if (TaskFrame* frame = tasks.frames[i].Get()) frame->_coroutine.destroy();
    }
    tasks.frames.clear();
    tasks.canceling = false;
}

} // namespace Engine
