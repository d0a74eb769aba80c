#pragma once

#include "qor/namespaces.h"

namespace Qor {

/// The movie that the application opens with.
class SplashMovie {
public:
    /// The start-up, which plays the settings' movie, if they name one, before the first scene.
    static void Play();
};

} // namespace Qor
