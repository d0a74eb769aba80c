/*
 * Instantiates prefabs through the asset provider and wires them up: a character goes to the
 * character service, a camera rig is given the character to follow.
 */
#include "game/boot/game_factory.h"

#include "game/camera/camera_connector.h"
#include "game/character/character.h"

namespace Game::Scripts::Infrastructure::Factories {

GameFactory::GameFactory(ICharacterService& characterService, IAssetProvider& assetProvider)
    : _characterService(characterService), _assetProvider(assetProvider) {}

Task<Ref<Character>> GameFactory::CreateCharacter(Vector3 at, Vector3 rotation) {
    const std::string path = "Prefabs/Character";
    const Ref<Character> character =
        co_await _assetProvider.InstantiateContainer<Character>(path, at, Euler(rotation));
    // The service gets the identity rotation; the `rotation` passed in only turns the new
    // instance.
    _characterService.Register(*character, at, glm::identity<Quaternion>());
    co_return character;
}

Task<Ref<Character>> GameFactory::CreateCamera(Vector3 at, Ref<Character> character) {
    const std::string path = "Prefabs/[Cameras]";
    const Ref<CameraConnector> cameras =
        co_await _assetProvider.InstantiateContainer<CameraConnector>(path, at,
                                                                      glm::identity<Quaternion>());
    cameras->Initialize(*character);
    // The caller gets back the character it passed in, not the rig.
    co_return character;
}

} // namespace Game::Scripts::Infrastructure::Factories
