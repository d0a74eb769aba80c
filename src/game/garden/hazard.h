#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/render/particle_system.h"
#include "game/namespaces.h"

namespace Game::Scripts::Logic {

/// A trigger that sends the gardener back to the spawn point, as the pond does.
class Hazard final : public Component, public ITriggerListener {
public:
    CLASS_FIELDS(Hazard, Component, splash);

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<ParticleSystem> splash; ///< Played at its own height, where the gardener fell in.
};

} // namespace Game::Scripts::Logic
