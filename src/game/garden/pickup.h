#pragma once

#include "engine/physics/collider.h"
#include "game/namespaces.h"

namespace Game::Scripts::InteractionObjects {

/// Something that the gardener takes by walking into its box collider.
class Pickup : public Component {
public:
    CLASS_FIELDS(Pickup, Component);

    virtual void Take() {}

protected:
    void Awake() override { GetComponent<BoxCollider>()->SetIsTrigger(true); }
};

} // namespace Game::Scripts::InteractionObjects
