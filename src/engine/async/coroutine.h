#pragma once

#include "engine/async/routine.h"

namespace Engine {

class RunningRoutine;

/// A routine that the frame loop is stepping. Dropping the handle does not stop it.
class Coroutine {
public:
    Coroutine() = default;

    /// Runs the routine to its first wait at once, and on from there for as long as `owner` lives.
    /// An error in it, or in a routine that it yielded, is logged and ends it.
    static Coroutine Start(Routine routine, const Object& owner);

    /// True while it runs.
    explicit operator bool() const;
    /// It is never resumed again. Harmless when it has ended, and from inside the routine.
    void Stop() const;
    /// Yielding or awaiting it waits until it has ended.
    operator Wait() const;

    /// The number of routines running.
    static int Count();
    /// Resumes the routines whose waits end in this pass. The frame loop calls it.
    static void ResumeAll(WaitPass pass);
    static void StopAll();

private:
    Ref<RunningRoutine> _running;
};

} // namespace Engine
