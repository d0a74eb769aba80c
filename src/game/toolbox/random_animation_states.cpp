/*
 * Varies animation on entering a state, by a random trigger or a random integer parameter.
 */
#include "game/toolbox/random_animation_states.h"

#include "engine/animation/animator.h"
#include "qor/core/random_utils.h"

namespace Game::Scripts::Animations {

void RandomAnimationStateBehaviour::OnStateEnter(Animator& animator) {
    // The check is needed because GetRandomElement throws on an empty list.
    if (!_triggers.empty()) animator.SetTrigger(Utils::GetRandomElement(_triggers));
}

void RandomAnimationStateID::OnStateEnter(Animator& animator) {
    animator.SetInteger(triggerName, idRange.GetRandom(false));
}

} // namespace Game::Scripts::Animations
