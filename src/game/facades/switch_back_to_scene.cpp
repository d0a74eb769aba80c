/*
 * While enabled, listens for Escape and then switches to the scene named by sceneName or, when
 * that is empty, by the enumerator name of target_scene, which must match a scene.
 */
#include "game/facades/switch_back_to_scene.h"

#include "game/facades/scene_loader.h"
#include "qor/core/key_listener.h"

namespace Game::Scripts {

void SwitchBackToScene::ProcessKey(Key key) {
    if (key == Key::Escape) Action();
}

void SwitchBackToScene::Action() {
    SceneLoader::SwitchToScene(sceneName.empty() ? EnumName(target_scene) : sceneName);
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(Key::Escape, {this, &SwitchBackToScene::ProcessKey});
}

void SwitchBackToScene::OnDisable() {
    KeyListener::OnKeyPressed() -= {this, &SwitchBackToScene::ProcessKey};
}

} // namespace Game::Scripts
