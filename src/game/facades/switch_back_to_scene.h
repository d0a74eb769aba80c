#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "game/facades/scenes.h"
#include "game/namespaces.h"

namespace Game::Scripts {

/// Switches to a scene when the back key is pressed.
class SwitchBackToScene : public Component {
public:
    std::string sceneName; ///< Overrides `target_scene`.
    Scenes target_scene = Scenes::None;
    CLASS_FIELDS(SwitchBackToScene, Component, sceneName, target_scene);

    void ProcessKey(Key key);
    void Action();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::Scripts
