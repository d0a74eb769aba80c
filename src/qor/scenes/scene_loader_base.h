#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene_manager.h"
#include "qor/core/safe_event.h"
#include "qor/scenes/loadable_list.h"
#include "qor/scenes/offer_registry.h"
#include "qor/scenes/transition_handler.h"
#include "qor/scenes/transition_method.h"

namespace Qor::SceneManagement {

/// The one way from scene to scene. It admits one transition at a time; each covers the screen,
/// consults the offers, waits for the loadables, loads its target and uncovers the screen.
class SceneLoaderBase : public OfferRegistry, public LoadableList {
public:
    using Transition = std::shared_ptr<TransitionHandler>;

    /// The empty scene that the application starts in.
    static constexpr std::string_view zero_scene = "InitScene";
    static constexpr std::string_view none_scene = "None";
    static constexpr std::string_view transition_simulation = "Simulation-Scene";

    // Each starter answers the transition that runs afterwards, or null. A new one begins on the
    // next frame and can be adjusted until then. A negative duration means that of the settings,
    // and the target replaces the loaded scenes whatever the load mode.

    static Transition SwitchToScene(std::string target_scene, float fade_duration = -1,
                                    LoadSceneMode mode = LoadSceneMode::Single);
    static Transition SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads the current scene before the offers are asked and the target is loaded.
    static Transition SwitchViaEmpty(std::string target_scene);
    /// Covers and uncovers the current scene, with an advert between when `show_ads` is given.
    static Transition SimulateTransition(Action<> on_screen_obscured, Action<> show_ads,
                                         float override_duration = -1);
    /// The same, asking the offers as though a scene called `name` were being left.
    static Transition SimulateTransition(std::string name, Action<> on_screen_obscured,
                                         float override_duration = -1);
    static Transition ApplyTransition(Transition handler);

    static bool IsLoadingLevel();
    static Transition GetTransitionHandler();
    /// The running transition's target, or else the current scene.
    static std::string GetTargetSceneName();
    static void SetTargetScene(std::string scene);

    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    /// Ignores case. The start scene also answers to "None".
    static bool IsSceneActive(std::string_view scene_name);
    static bool IsNoScene(std::string_view scene) { return scene.empty() || scene == none_scene; }

    static std::string first_scene();
    static float transition_duration();
    /// Children are told of a coming advert by the radial cover.
    static FadeType GetFadeType();

    static SafeEvent<Action<>>& OnScreenObscured();
    /// The running transition's progress, from 0 to 1.
    static Event<float>& OnLoadProgressChange();

    /// For transitions to call.
    static void ScreenObscured();
    static void ChangeLoadProgress(float percent);
    static void CompleteTransition();

    /// The start-up, which leaves the start scene for the settings' first scene.
    static void StaticAwake();
};

} // namespace Qor::SceneManagement
