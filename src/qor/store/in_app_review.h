#pragma once

#include "engine/core/delegate.h"
#include "qor/namespaces.h"

namespace Qor {

/// The store's review of the application, asked for from inside it.
class InAppReview {
public:
    /// Runs the platform's review flow behind a please-wait panel, or else opens the store page.
    /// The callback follows either way, on the main thread.
    static void Launch(Action<> callback = {});
    /// Opens the application's own store page.
    static void OpenBrowser();
};

} // namespace Qor
