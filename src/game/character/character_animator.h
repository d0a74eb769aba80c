#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "game/character/state_machine.h"

namespace Game::Scripts::Characters {

/// Chooses the gardener's motion, through the animator triggers named after the states.
class CharacterAnimator final : public Component {
public:
    NESTED_ENUM(AnimationState, Idle, Run, Jump);

    CLASS_FIELDS(CharacterAnimator, Component, _animator);

    void UpdateAnimation(bool isGrounded, bool isMoving);
    /// Does nothing when it is in that state already.
    void EnterState(AnimationState state);
    void SetState(AnimationState state) { EnterState(state); }
    AnimationState CurrentAnimationState() const { return _stateMachine.value().CurrentState(); }

private:
    class AnimationTriggerState;
    using Machine = StateMachines::StateMachine<AnimationState>;

    void Awake() override;

    Ref<Animator> _animator;
    std::optional<Machine> _stateMachine;
};

} // namespace Game::Scripts::Characters
