#pragma once

#include "game/character/character_service.h"
#include "game/config/asset_provider.h"

namespace Game::Scripts::Infrastructure::Factories {

/// Makes the things that the start-up chain puts into a level. They go with the level's scene.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;

    /// Makes the gardener, who will also respawn `at`, facing along z. `rotation` is Euler angles.
    virtual Task<Ref<Character>> CreateCharacter(Vector3 at, Vector3 rotation) = 0;
    /// Makes a camera rig that follows `character`, for a scene that has none.
    virtual Task<Ref<Character>> CreateCamera(Vector3 at, Ref<Character> character) = 0;
};

class GameFactory final : public Object, public IGameFactory {
public:
    GameFactory(ICharacterService& characterService, IAssetProvider& assetProvider);

    Task<Ref<Character>> CreateCharacter(Vector3 at, Vector3 rotation) override;
    Task<Ref<Character>> CreateCamera(Vector3 at, Ref<Character> character) override;

private:
    ICharacterService& _characterService;
    IAssetProvider& _assetProvider;
};

} // namespace Game::Scripts::Infrastructure::Factories
