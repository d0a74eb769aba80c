/*
 * Translates between the game's `Scenes` values and the scene names that the framework's loader
 * works with. Switches turn a value into its name, while the current scene and the change event
 * turn names back into values.
 */
#include "game/facades/scene_loader.h"

#include "engine/core/statics.h"
#include "qor/ads/ads_manager.h"
#include "qor/core/text_utils.h"

namespace Qor::SceneManagement {
namespace {

using Transition = SceneLoader::Transition;

struct State {
    State() {
        // The handler captures nothing and reaches the event through `OnSceneLoaded`, so it holds
        // no pointer to this object.
        SceneManager::OnActiveSceneChanged() += [](const std::string& from, const std::string& to) {
            SceneLoader::OnSceneLoaded()(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to));
        };
    }

    Event<Scenes, Scenes> sceneLoaded;
};

} // namespace

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
    return Static<State>().sceneLoaded;
}

Scenes SceneLoader::GetCurrentScene() {
    return Utils::ToEnum<Scenes>(GetCurrentSceneName());
}

Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                      LoadSceneMode mode) {
    return SwitchToScene(EnumName(target_scene), fade_duration, mode);
}

Transition SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                      float fade_duration, LoadSceneMode mode) {
    return SwitchToScene(EnumName(target_scene), transition_type, fade_duration, mode);
}

Transition SceneLoader::SimulateTransition(Action<> on_screen_obscured, bool show_ads,
                                           float override_duration) {
    // Stays empty when no advert is wanted or ready, and the transition runs all the same.
    // Readiness is read here, before the transition begins.
    Action<> advert;
    if (show_ads && AdsManager::IsAdReady(AdType::Interstitial)) {
        advert = [] { AdsManager::ShowInterstitial(); };
    }
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), advert,
                                               override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, AdPosition pos) {
    AdsManager::SetBannerPosition(pos);
    // An empty `visible` equals neither true nor false, so both tests fail and the banner is just
    // moved.
    if (visible == true) AdsManager::ShowSmallBanner();
    if (visible == false) AdsManager::HideSmallBanner();
}

} // namespace Qor::SceneManagement
