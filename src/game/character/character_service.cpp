/*
 * Hands the registered character to whoever waits for it. After a death it shows an overlay,
 * waits, and respawns the character at the pose it was registered with.
 */
#include "game/character/character_service.h"

namespace Game::Scripts::Characters {
namespace {

constexpr double respawnSeconds = 3;

} // namespace

Task<Ref<Character>> CharacterService::WaitForCharacter(CancellationToken token) {
    const Wait frame = NextFrame().WithCancellation(token);
    while (!_character) co_await frame;
    co_return _character;
}

void CharacterService::Register(Character& character, Vector3 spawnPos, Quaternion spawnRot) {
    _character = character;
    _lastSpawnPos = spawnPos;
    _lastSpawnRot = spawnRot;
    character.OnDeath += {this, &CharacterService::RunDeathSequence};
}

Task<> CharacterService::RunDeathSequence() {
    // If death 2 comes while sequence 1 is still waiting, sequence 1 finds 1 against 2 and leaves
    // the respawn to the later one.
    const int death = ++_deaths;
    co_await _windowService.CreateWindow(UIId::Overlay_Die);
    co_await WaitForSeconds(respawnSeconds);
    // A later death has its own wait, and its overlay must stay for all of it.
    if (death != _deaths || !_character) co_return;
    _character->Respawn(_lastSpawnPos, _lastSpawnRot);
    _windowService.HideWindow(UIId::Overlay_Die);
}

} // namespace Game::Scripts::Characters
