#pragma once

#include "engine/async/coroutine.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::RootComposition {

/// Runs the routines of services, which have no scene object of their own, for the whole run.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;

    virtual Coroutine StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const Coroutine& coroutine) = 0;
};

} // namespace Game::Scripts::Infrastructure::RootComposition
