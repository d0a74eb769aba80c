#pragma once

#include "engine/scene/component.h"
#include "game/economy/item_types.h"

namespace Game::Scripts::GardenEntity {

class Pet : public Component {
public:
    CLASS_FIELDS(Pet, Component);

    void EnableParticle(Rare) {}
};

} // namespace Game::Scripts::GardenEntity
