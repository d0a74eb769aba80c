#pragma once

#include "engine/async/task.h"
#include "game/character/character.h"
#include "game/windows/window_service.h"

namespace Game::Scripts::Characters {

/// Holds the player's character, and brings it back when it dies.
class ICharacterService {
public:
    virtual ~ICharacterService() = default;

    /// Done at once when there is a character already.
    virtual Task<Ref<Character>> WaitForCharacter(CancellationToken token = {}) = 0;
    /// Replaces the character registered before. It respawns with the given pose.
    virtual void Register(Character& character, Vector3 spawnPos, Quaternion spawnRot) = 0;
};

class CharacterService final : public Object, public ICharacterService {
public:
    explicit CharacterService(IWindowService& windowService) : _windowService(windowService) {}

    Task<Ref<Character>> WaitForCharacter(CancellationToken token) override;
    void Register(Character& character, Vector3 spawnPos, Quaternion spawnRot) override;

private:
    Task<> RunDeathSequence();

    IWindowService& _windowService;
    Ref<Character> _character;
    Vector3 _lastSpawnPos;
    Quaternion _lastSpawnRot;
    int _deaths = 0; ///< So that only the latest death brings the character back.
};

} // namespace Game::Scripts::Characters
