/*
 * Lets a transition wait for an engine operation by polling it once a frame. A callback is handed
 * to the operation, or run at once if the wrapper is disposed. Disposing only ends the waiting;
 * the operation itself is not touched.
 */
#include "qor/scenes/loadable_async_operation.h"

#include "qor/scenes/scene_loader_base.h"

namespace Qor {

// Without an operation the object starts disposed, so `isDone` answers before it asks
// `_operation`. The identifier is then empty.
LoadableAsyncOperation::LoadableAsyncOperation(AsyncOperation operation)
    : _operation(std::move(operation)),
      _disposed(!_operation),
      _hashCode(_operation ? std::to_string(_operation.Id()) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback onComplete) {
    if (!onComplete) throw std::invalid_argument("onComplete cannot be empty");
    if (_disposed) {
        // The operation passed here may be empty or still unfinished, as being disposed says
        // nothing about its state.
        onComplete(_operation);
    } else {
        _operation.OnCompleted(std::move(onComplete));
    }
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

Routine LoadableAsyncOperation::GetEnumerator() {
    while (!isDone()) co_yield NextFrame();
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    AsyncOperation operation, LoadableAsyncOperation::Callback callback) {
    auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    // Throws for an empty callback, in which case the caller gets no loadable.
    loadable->OnComplete(std::move(callback));
    return loadable;
}

} // namespace Qor
