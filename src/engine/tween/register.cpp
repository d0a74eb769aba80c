/*
 * Hooks the stepping of all tracks into the frame loop's tween phase.
 */
#include "engine/tween/register.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween_track.h"

namespace Engine {

void RegisterTweens() {
    Runtime::On(Phase::Tweens) += &TweenTrack::AdvanceAll;
}

} // namespace Engine
