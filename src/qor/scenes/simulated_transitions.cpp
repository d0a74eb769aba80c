#include "qor/scenes/simulated_transitions.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "qor/analytics/analytics_manager.h"
#include "qor/core/ads_interop.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/scene_log.h"
#include "qor/scenes/service_fade.h"

namespace Qor::SceneManagement {
namespace {

/// The scene underneath keeps its own listener, and there can be only one.
void DisableAudioListener(Scene& scene) {
    for (const Ref<GameObject>& root : scene.RootObjects()) {
        if (const auto listener = root->GetComponentInChildren<AudioListener>()) {
            return listener->SetEnabled(false);
        }
    }
}

} // namespace

SimulationBase::SimulationBase(std::string name, Action<> screen_changed, float duration,
                               FadeType fade_type)
    : TransitionHandler(std::move(name), duration, fade_type),
      _screen_changed(std::move(screen_changed)) {
    visible_loading_ui = false;
    fade_color = Colors::Black;
}

void SimulationBase::PrepareTransition() {
    SceneLog.Log("Prepare simulation transition without change scene");
    Cover({this, &SimulationBase::ScreenGotObscured});
}

Routine SimulationBase::WaitUntilReady(double startTime) {
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        ShowLoadingUI();
        co_yield SceneLoaderBase::LoadResourcesAction();
    }
    co_yield WaitForAnimation(startTime);
    while (!allow_done_transition) co_yield NextFrame();
}

void SimulationBase::CompleteAndReport() {
    Complete();
    SceneLog.Log("Simulation call Screen Changed event");
    SceneLog.Try("On Screen Changed", _screen_changed);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action<> screen_changed, Action<> show_ads,
                                                         float override_duration,
                                                         FadeType fade_type)
    : SimulationBase(std::string(SceneLoaderBase::transition_simulation), std::move(screen_changed),
                     override_duration, fade_type),
      _show_ads(std::move(show_ads)) {}

void SimulationTransitionHandler::ScreenGotObscured() {
    ScreenObscured();
    if (!_show_ads || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();

    ContinueLoadAfterAd();
    // An advert that fails to start would never report its end.
    if (!Guard(_show_ads)) ContinueLoad();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_yield WaitUntilReady(Time::UnscaledNow());
    CompleteAndReport();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name,
                                                                     Action<> screen_changed,
                                                                     float override_duration,
                                                                     FadeType fade_type)
    : SimulationBase(transition_name, std::move(screen_changed), override_duration, fade_type),
      _transition_name(transition_name) {}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    SceneLog.Log("Complete offer");
    _offerCompleted = true;
    Cover({this, [this] { ContinueLoad(); }});
}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
    ScreenObscured();
    const std::string target(SceneLoaderBase::transition_simulation);
    switch (SceneLoaderBase::CheckAllOffers(_transition_name, target)) {
        case OfferReply::Skipped: return ContinueLoad();
        case OfferReply::ShowWithAds: return ContinueLoadAfterAd();
        case OfferReply::ShownNoAds: return LoadOfferScene();
    }
}

void SimulationTransitionOffersHandler::LoadOfferScene() {
    ShowLoadingUI();
    SceneLog.Log("Load Offer scene: {}", target_scene);
    const AsyncOperation load = SceneManager::LoadSceneAsync(target_scene, LoadSceneMode::Additive);
    if (!load) return ContinueLoad();
    Run(ShowOfferScene(load));
}

Routine SimulationTransitionOffersHandler::ShowOfferScene(AsyncOperation load) {
    loadStarted = true;
    co_yield WaitForAnimation(Time::UnscaledNow());
    while (!load.IsDone()) co_yield NextFrame();
    loadStarted = false;

    // An offer may find, as its scene starts, that it has nothing to show.
    const Ref<Scene> scene = SceneManager::GetSceneByName(target_scene);
    if (!scene || _offerCompleted) {
        ContinueLoad();
        co_return;
    }
    DisableAudioListener(*scene);
    SceneManager::SetActiveScene(*scene);
    ServiceFade::HideLoadingUI();
    Uncover();
    CanvasConstructor::CreateEventSystemIfNotExist();
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const double startTime = Time::UnscaledNow();
    if (target_scene != _transition_name) {
        const AsyncOperation unload = SceneManager::UnloadSceneAsync(target_scene);
        while (!unload.IsDone()) co_yield NextFrame();
        target_scene = _transition_name;
    }
    co_yield WaitUntilReady(startTime);
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, _transition_name);
    CompleteAndReport();
}

} // namespace Qor::SceneManagement
