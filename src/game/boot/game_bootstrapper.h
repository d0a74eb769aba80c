#pragma once

#include "engine/core/fields.h"
#include "engine/inject/roles.h"
#include "engine/scene/component.h"
#include "game/boot/game_state_machine.h"

namespace Game::Scripts::Infrastructure::RootComposition {

/// Starts the state chain for a composition root that leaves this to a scene object.
class GameBootstrapper final : public Component, public IInitializable {
public:
    CLASS_FIELDS(GameBootstrapper, Component);

    void Construct(IGameStateMachine& stateMachine) { _stateMachine = stateMachine; }
    void Initialize() override;

private:
    Ref<IGameStateMachine> _stateMachine;
};

} // namespace Game::Scripts::Infrastructure::RootComposition
