#pragma once

#include <string>

#include "engine/async/routine.h"
#include "qor/namespaces.h"

namespace Qor {

/// Work that a scene transition waits for before it loads its target. Held by `std::shared_ptr`.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// Such as "1.5/3.25 Mb"; empty when there is nothing to show.
    virtual std::string GetProgressBytesString() const = 0;
    /// The routine that does the work or waits for it. The loadable is kept while it runs.
    virtual Routine GetEnumerator() = 0;
    /// Cancels the work.
    virtual void Dispose() = 0;
};

} // namespace Qor
