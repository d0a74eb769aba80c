/*
 * Keeps all started routines in one list. `Start` runs a routine at once up to its first wait;
 * each `ResumeAll` steps those whose wait is over and then removes the ended ones. Stopping only
 * sets a mark, so a routine can stop itself while its own code is running.
 */
#include "engine/async/coroutine.h"

#include <vector>

#include "engine/core/guard.h"
#include "engine/core/statics.h"

namespace Engine {

/// A started routine with the routines that it is waiting for, the innermost last.
class RunningRoutine : public Object {
public:
    RunningRoutine(Routine routine, Handle owner) : _owner(owner) {
        _stack.push_back(std::move(routine));
    }

    bool IsRunning() const {
        return !_stopped && _owner.IsAlive() && !_stack.empty() && !_stack.front().IsOrphaned();
    }

    void Stop() { _stopped = true; }

    void Step() {
        // A failure in a nested routine ends the whole stack, including the routines that wait for
        // it.
        if (!Guard([this] { RunToNextWait(); })) Stop();
    }

    void StepIfDue(WaitPass pass) {
        bool due = false;
        // A canceled wait ends the routine instead of resuming it.
        if (!IsRunning() || !Guard([&] { due = _wait.IsOver(pass); }) || _wait.IsCanceled())
            return Stop();
        if (due) Step();
    }

private:
    void RunToNextWait() {
        // Asked again after each move, since the code just run may have stopped the routine or
        // destroyed its owner.
        while (IsRunning()) {
            if (!_stack.back().MoveNext()) {
                // The routine that was waiting goes on in the same step, with no frame in between.
                _stack.pop_back();
            } else if (Routine nested = _stack.back().TakeNested()) {
                _stack.push_back(std::move(nested));
            } else {
                _wait = PendingWait(_stack.back().CurrentWait());
                return;
            }
        }
    }

    Handle _owner;
    std::vector<Routine> _stack;
    PendingWait _wait;
    bool _stopped = false;
};

namespace {

struct Routines {
    std::vector<std::unique_ptr<RunningRoutine>> running;
};

/// Ending a routine runs the destructors of its locals, which may start others: hence the indices.
void DropEnded() {
    auto& running = Static<Routines>().running;
    for (size_t i = 0; i < running.size(); ++i) {
        // The slot is emptied before the routine is destroyed, so destructors that add to the list
        // find it in order.
        if (!running[i]->IsRunning()) std::exchange(running[i], nullptr);
    }
    std::erase(running, nullptr);
}

} // namespace

Coroutine Coroutine::Start(Routine routine, const Object& owner) {
    auto& running = Static<Routines>().running;
    Coroutine started;
    started._running = *running.emplace_back(
        std::make_unique<RunningRoutine>(std::move(routine), owner.GetHandle()));
    // Goes through `_running`, not the list, which may have moved its elements when the step
    // started other routines.
    started._running->Step();
    return started;
}

Coroutine::operator bool() const {
    return _running && _running->IsRunning();
}

void Coroutine::Stop() const {
    if (_running) _running->Stop();
}

Coroutine::operator Wait() const {
    return WaitUntil([coroutine = *this] { return !coroutine; });
}

int Coroutine::Count() {
    // Includes routines that have ended but were not yet removed.
    return static_cast<int>(Static<Routines>().running.size());
}

void Coroutine::ResumeAll(WaitPass pass) {
    auto& running = Static<Routines>().running;
    // The size is read anew each time, so routines started during the pass are asked in it too.
    for (size_t i = 0; i < running.size(); ++i) running[i]->StepIfDue(pass);
    DropEnded();
}

void Coroutine::StopAll() {
    for (const auto& routine : Static<Routines>().running) routine->Stop();
    DropEnded();
}

} // namespace Engine
