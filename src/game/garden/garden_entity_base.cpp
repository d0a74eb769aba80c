/*
 * Activates and plays an entity's rarity effect: none for Common, gold for Gold, diamond for the
 * rest.
 */
#include "game/garden/garden_entity_base.h"

namespace Game::Scripts::GardenEntity {

void GardenEntityBase::EnableParticle(Rare rare) {
    if (rare == Rare::Common) return;
    ParticleSystem& effect = rare == Rare::Gold ? *gold : *diamond;
    effect.GetGameObject().SetActive(true);
    effect.Play();
}

} // namespace Game::Scripts::GardenEntity
