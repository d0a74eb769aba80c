#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/namespaces.h"

namespace Game::Scripts::Characters {

/// The puff of dust of a jump or a landing, and the streak of a sprint.
class CharacterInputEffects final : public Component {
public:
    CLASS_FIELDS(CharacterInputEffects, Component, _jumpParticles, _sprintTrail);

    void ExecuteJumpEffect() { _jumpParticles->Play(); }
    void SetActiveSprintEffect(bool active) { _sprintTrail->SetEnabled(active); }

private:
    Ref<ParticleSystem> _jumpParticles;
    Ref<TrailRenderer> _sprintTrail;
};

} // namespace Game::Scripts::Characters
