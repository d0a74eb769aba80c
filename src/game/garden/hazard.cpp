/*
 * When a character enters the trigger, moves the splash to the character's x and z, plays it and
 * then calls Death; other colliders are ignored.
 */
#include "game/garden/hazard.h"

#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace Game::Scripts::Logic {

void Hazard::OnTriggerEnter(Collider& other) {
    const Ref<Character> character = other.GetComponent<Character>();
    if (!character) return;

    const Vector3 victim = character->GetTransform().Position();
    Transform& effect = splash->GetTransform();
    effect.SetPosition({victim.x, effect.Position().y, victim.z});
    splash->Play();
    character->Death();
}

} // namespace Game::Scripts::Logic
