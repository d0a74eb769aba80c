#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_machine_behaviour.h"
#include "game/toolbox/ranges.h"

namespace Game::Scripts::Animations {

/// Sets one of its triggers, by chance, whenever its state is entered.
class RandomAnimationStateBehaviour final : public StateMachineBehaviour {
public:
    CLASS_FIELDS(RandomAnimationStateBehaviour, StateMachineBehaviour, _triggers);

    void OnStateEnter(Animator& animator) override;

private:
    std::vector<std::string> _triggers;
};

/// Sets an integer parameter to a number of a range, by chance, whenever its state is entered.
class RandomAnimationStateID final : public StateMachineBehaviour {
public:
    CLASS_FIELDS(RandomAnimationStateID, StateMachineBehaviour, triggerName, idRange);

    void OnStateEnter(Animator& animator) override;

private:
    std::string triggerName; ///< The parameter.
    IntRange idRange;        ///< Both ends included.
};

} // namespace Game::Scripts::Animations
