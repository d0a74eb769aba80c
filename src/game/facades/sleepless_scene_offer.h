#pragma once

#include "game/namespaces.h"
#include "qor/scenes/sleepless_scene_base_offer.h"

namespace Game::Scripts::CustomSettings {

/// The scenes in which the screen stays awake. None is listed, as the game keeps it awake in all.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override { return _slepless_scenes; }

private:
    SceneNames _slepless_scenes;
};

} // namespace Game::Scripts::CustomSettings
