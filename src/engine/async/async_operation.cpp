/*
 * Copies of an operation point to one shared state, which is why const methods can change it.
 * Having no state counts as being done, so callers need no test for it.
 */
#include "engine/async/async_operation.h"

#include <utility>

#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Engine {
namespace {

struct Ids {
    int last = 0;
};

} // namespace

struct AsyncOperation::State {
    // Counts from 1, which leaves 0 for no operation.
    int id = ++Static<Ids>().last;
    float progress = 0;
    bool done = false;
    bool activationAllowed = true;
    Event<const AsyncOperation&> completed;
};

AsyncOperation AsyncOperation::Begin() {
    AsyncOperation operation;
    operation._state = std::make_shared<State>();
    return operation;
}

int AsyncOperation::Id() const {
    return _state ? _state->id : 0;
}
bool AsyncOperation::IsDone() const {
    return !_state || _state->done;
}
float AsyncOperation::Progress() const {
    return IsDone() ? 1 : _state->progress;
}

void AsyncOperation::OnCompleted(Action<const AsyncOperation&> handler) const {
    if (IsDone()) return handler(*this);
    _state->completed += std::move(handler);
}

AsyncOperation::operator Wait() const {
    // The wait holds a copy, and so keeps the state alive.
    return WaitUntil([operation = *this] { return operation.IsDone(); });
}

void AsyncOperation::AllowSceneActivation(bool allow) const {
    if (_state) _state->activationAllowed = allow;
}

bool AsyncOperation::IsSceneActivationAllowed() const {
    return !_state || _state->activationAllowed;
}

void AsyncOperation::SetProgress(float progress) const {
    if (_state) _state->progress = progress;
}

void AsyncOperation::Complete() const {
    if (IsDone()) return;
    const AsyncOperation operation = *this; // A handler may drop the last other copy.
    _state->done = true;
    // `done` is already set, so a handler added from within a handler runs at once and a second
    // `Complete` does nothing. Emptying the event also lets go of copies of the operation that its
    // handlers hold.
    std::exchange(_state->completed, {})(operation);
}

} // namespace Engine
