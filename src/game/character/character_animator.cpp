/*
 * Turns two facts, on the ground and moving, into one of three animation states. Awake builds a
 * state machine with one state for each enum value, and each state sets its animator trigger on
 * entry and resets it on exit. Awake must have run before a state is read or entered.
 */
#include "game/character/character_animator.h"

namespace Game::Scripts::Characters {

class CharacterAnimator::AnimationTriggerState final
    : public StateMachines::IState<AnimationState> {
public:
    AnimationTriggerState(Ref<Animator> animator, AnimationState identifier)
        : _animator(animator), _identifier(identifier) {}

    AnimationState Identifier() const override { return _identifier; }
    void Enter() override { _animator->SetTrigger(EnumName(_identifier)); }
    // A trigger not yet consumed would otherwise fire after its state has been left.
    void Exit() override { _animator->ResetTrigger(EnumName(_identifier)); }

private:
    Ref<Animator> _animator;
    AnimationState _identifier;
};

void CharacterAnimator::Awake() {
    Machine::States states;
    for (const AnimationState state : EnumValues<AnimationState>()) {
        states.push_back(std::make_unique<AnimationTriggerState>(_animator, state));
    }
    _stateMachine.emplace(std::move(states)).Enter(AnimationState::Idle);
}

void CharacterAnimator::UpdateAnimation(bool isGrounded, bool isMoving) {
    // Moving counts only on the ground; in the air the state is Jump either way.
    if (isGrounded) {
        EnterState(isMoving ? AnimationState::Run : AnimationState::Idle);
    } else {
        EnterState(AnimationState::Jump);
    }
}

void CharacterAnimator::EnterState(AnimationState state) {
    // UpdateAnimation asks every frame, and entering the same state again would set its trigger
    // each time.
    if (state != CurrentAnimationState()) _stateMachine->Enter(state);
}

} // namespace Game::Scripts::Characters
