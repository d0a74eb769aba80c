#pragma once

#include "engine/physics/collider.h"
#include "game/namespaces.h"

namespace Game::Scripts::Characters {

/// Takes the pickups that it touches. Its object needs a `BoxCollider` and a `Rigidbody`.
class PickupTaker final : public Component, public ITriggerListener {
public:
    CLASS_FIELDS(PickupTaker, Component);

    void OnTriggerEnter(Collider& other) override;

private:
    void Awake() override;
};

} // namespace Game::Scripts::Characters
