/*
 * Sets up its own trigger on waking, then takes whatever pickup enters it. Objects without a
 * `Pickup` are passed over.
 */
#include "game/character/pickup_taker.h"

#include "engine/physics/rigidbody.h"
#include "game/garden/pickup.h"

namespace Game::Scripts::Characters {

void PickupTaker::Awake() {
    GetComponent<BoxCollider>()->SetIsTrigger(true);
    GetComponent<Rigidbody>()->SetIsKinematic(true);
}

void PickupTaker::OnTriggerEnter(Collider& other) {
    if (const Ref<Pickup> pickup = other.GetComponent<Pickup>()) pickup->Take();
}

} // namespace Game::Scripts::Characters
