#pragma once

#include "engine/render/particle_system.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::GardenEntity {

/// What a garden cell can hold: an egg or a pet.
class GardenEntityBase : public Component {
public:
    CLASS_FIELDS(GardenEntityBase, Component, gold, diamond);

    /// Switches on the effect of a rarity. Common has none.
    void EnableParticle(Rare rare);

private:
    Ref<ParticleSystem> gold, diamond;
};

} // namespace Game::Scripts::GardenEntity
