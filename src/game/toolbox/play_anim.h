#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts::Animations {

/// Plays one animator state whenever its object is enabled, and reports when a set time is up.
class PlayAnim final : public Component {
public:
    CLASS_FIELDS(PlayAnim, Component, animator, stateName, duration);

    Event<> OnAnimationCompleted;

private:
    void OnEnable() override;
    Routine AwaitCompletion();

    Ref<Animator> animator;
    std::string stateName = "Inscription(appearance)";
    float duration = 4; ///< Seconds of game time.
    Coroutine _playRoutine;
};

} // namespace Game::Scripts::Animations
