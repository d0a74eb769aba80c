/*
 * Plays an animator state on enabling and raises an event after a set time.
 */
#include "game/toolbox/play_anim.h"

namespace Game::Scripts::Animations {

void PlayAnim::OnEnable() {
    if (!animator || stateName.empty()) return;

    animator->Play(stateName);
    // Enabling again restarts the wait, dropping the earlier one.
    _playRoutine.Stop();
    _playRoutine = StartCoroutine(AwaitCompletion());
}

Routine PlayAnim::AwaitCompletion() {
    co_yield WaitForSeconds(duration);
    OnAnimationCompleted();
}

} // namespace Game::Scripts::Animations
