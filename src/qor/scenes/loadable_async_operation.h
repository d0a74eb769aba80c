#pragma once

#include <memory>

#include "engine/async/async_operation.h"
#include "qor/scenes/loadable.h"

namespace Qor {

/// An operation of the engine as a loadable. Make it with `std::make_shared`.
class LoadableAsyncOperation : public ILoadable,
                               public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Callback = Action<const AsyncOperation&>;

    /// Without an operation it is done from the start.
    explicit LoadableAsyncOperation(AsyncOperation operation);

    /// Calls back when the operation ends, or at once when disposed. Throws for an empty callback.
    LoadableAsyncOperation& OnComplete(Callback onComplete);
    LoadableAsyncOperation& LoadForNextScene();
    /// Takes back `Dispose`.
    void Reset() { _disposed = false; }

    std::string identifier() const override { return _hashCode; }
    bool isDone() const override { return _disposed || _operation.IsDone(); }
    float progress() const override { return _operation.Progress(); }
    std::string GetProgressBytesString() const override { return {}; }
    Routine GetEnumerator() override;
    void Dispose() override { _disposed = true; }

private:
    AsyncOperation _operation;
    bool _disposed;
    std::string _hashCode;
};

namespace LoadableExtensions {

std::shared_ptr<LoadableAsyncOperation> OnComplete(AsyncOperation operation,
                                                   LoadableAsyncOperation::Callback callback);

} // namespace LoadableExtensions
} // namespace Qor
