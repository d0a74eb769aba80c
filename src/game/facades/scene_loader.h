#pragma once

#include <optional>

#include "game/facades/scenes.h"
#include "qor/scenes/scene_loader_base.h"
#include "sdk/adverts.h"

namespace Qor::SceneManagement {

/// The framework's scene loader, in terms of the game's own scenes.
class SceneLoader : public SceneLoaderBase {
public:
    using OnSceneLoadedDelegate = Action<Scenes, Scenes>;

    /// Raised with the former and the new scene at every change of the active scene, whether by a
    /// transition or not. A scene that is not one of `Scenes` is `None`.
    static Event<Scenes, Scenes>& OnSceneLoaded();
    static Scenes GetCurrentScene();

    using SceneLoaderBase::SwitchToScene;
    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                    LoadSceneMode mode = LoadSceneMode::Single);
    static Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    LoadSceneMode mode = LoadSceneMode::Single);

    using SceneLoaderBase::SimulateTransition;
    /// With `show_ads`, an interstitial is shown behind the cover if one is ready.
    static Transition SimulateTransition(Action<> on_screen_obscured, bool show_ads,
                                         float override_duration = -1);

    /// Moves the banner, and shows or hides it if `visible` says which.
    static void OverrideBannerSettings(std::optional<bool> visible, AdPosition pos);
};

} // namespace Qor::SceneManagement
