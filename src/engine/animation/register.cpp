/*
 * Makes `Animator` available as a component and has all animators advanced in the animation phase.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"

namespace Engine {

void RegisterAnimation() {
    RegisterComponent<Animator>();
    Runtime::On(Phase::Animation) += &Animator::AdvanceAll;
}

} // namespace Engine
