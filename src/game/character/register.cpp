/*
 * Registers the component types of the character in a single call. The type list is the whole
 * content, so a new component class of this folder is registered by adding its name there.
 */
#include "game/character/register.h"

#include "engine/scene/register_component.h"
#include "game/character/character.h"
#include "game/character/character_cell_visualizer.h"
#include "game/character/character_item_shower.h"
#include "game/character/pickup_taker.h"

namespace Game::Scripts::Characters {

void RegisterCharacter() {
    RegisterComponents<Character, CharacterMovement, CharacterGravity, GroundChecker,
                       CharacterShadow, CharacterAnimator, CharacterSounder, CharacterInputEffects,
                       CharacterCellObserver, CharacterCellVisualizer, CharacterItemShower,
                       PickupTaker>();
}

} // namespace Game::Scripts::Characters
