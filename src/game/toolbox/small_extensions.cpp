/*
 * Small helpers that freeze bodies, format time spans and stop coroutines.
 */
#include "game/toolbox/small_extensions.h"

#include "engine/core/format.h"

namespace Game::Scripts::Additional::Extensions {

void RigidbodyExtensions::FreezeMovement(Ref<Rigidbody> body) {
    if (body) body->SetConstraints(RigidbodyConstraints::FreezePosition);
}

void RigidbodyExtensions::UnfreezeMovement(Ref<Rigidbody> body) {
    // None lifts the constraints on turning too, not just those that FreezeMovement sets.
    if (body) body->SetConstraints(RigidbodyConstraints::None);
}

std::string TimeSpanExtensions::ToFormattedString(TimeSpan span) {
    using namespace std::chrono_literals;
    // Minutes are the largest unit and do not wrap at 60, so 75 minutes give 75:00:000.
    return fmt::format("{}:{}:{}", Format::Padded(span / 1min, 2),
                       Format::Padded(span % 1min / 1s, 2), Format::Padded(span % 1s / 1ms, 3));
}

void CoroutineRunnerExtensions::StopCoroutineSafely(Ref<ICoroutineRunner> runner,
                                                    const Coroutine& routine) {
    // Either one may be empty, in which case there is nothing to stop.
    if (runner && routine) runner->StopCoroutine(routine);
}

} // namespace Game::Scripts::Additional::Extensions
