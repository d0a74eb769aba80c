/*
 * Keeps the one running transition in a static slot and gives callers ways to fill, inspect and
 * clear it. The starters build a handler and end in `ApplyTransition`, which takes it only when
 * the slot is empty and the handler is valid. While it runs, `ScreenObscured` and
 * `ChangeLoadProgress` pass its news on to the listeners. `CompleteTransition` must come at the
 * end, because until the slot is empty no other switch is admitted.
 */
#include "qor/scenes/scene_loader_base.h"

#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "qor/core/ads_interop.h"
#include "qor/core/awake_static.h"
#include "qor/core/coroutine_handler.h"
#include "qor/core/editor_bridge.h"
#include "qor/core/settings.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/scenes/scene_log.h"
#include "qor/scenes/scene_transitions.h"
#include "qor/scenes/simulated_transitions.h"

namespace Qor::SceneManagement {
namespace {

using Transition = SceneLoaderBase::Transition;

// Shared by the static methods through `Static<State>()`. A handler that is not null is itself the
// sign of a running transition; there is no separate flag that could disagree with it.
struct State {
    Transition transition_handler;
    SafeEvent<Action<>> screenObscured;
    Event<float> loadProgressChange;
};

std::string Describe(const TransitionHandler& handler) {
    return TypeName(typeid(handler)) + ": " + handler.target_scene;
}

} // namespace

Transition SceneLoaderBase::SwitchToScene(std::string target_scene, float fade_duration,
                                          LoadSceneMode) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::move(target_scene),
                                                                   fade_duration, GetFadeType()));
}

Transition SceneLoaderBase::SwitchToScene(std::string target_scene,
                                          TransitionMethod transition_type, float fade_duration,
                                          LoadSceneMode) {
    // Default is resolved before the test for None, so that a None from the settings also turns
    // the duration into 0.
    if (transition_type == TransitionMethod::Default) {
        transition_type = QorSettings::settings().transition_method;
    }
    return SwitchToScene(std::move(target_scene),
                         transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SceneLoaderBase::SwitchViaEmpty(std::string target_scene) {
    return ApplyTransition(
        std::make_shared<TransitionViaEmpty>(std::move(target_scene), GetFadeType()));
}

Transition SceneLoaderBase::SimulateTransition(Action<> on_screen_obscured, Action<> show_ads,
                                               float override_duration) {
    // Worked out before `show_ads` is moved from below, since the test needs it intact.
    // `GetFadeType` is not used here, so this starter reserves no advert offer.
    const bool announce = show_ads && AdsInterop::isChildrenAudience();
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
        std::move(on_screen_obscured), std::move(show_ads), override_duration,
        announce ? FadeType::FillAmount : FadeType::Standard));
}

Transition SceneLoaderBase::SimulateTransition(std::string name, Action<> on_screen_obscured,
                                               float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
        std::move(name), std::move(on_screen_obscured), override_duration, GetFadeType()));
}

Transition SceneLoaderBase::ApplyTransition(Transition handler) {
    Transition& running = Static<State>().transition_handler;
    // A second request is dropped, not queued: its caller gets the transition already running,
    // whose target may be another scene. When the slot is empty and the handler is null or
    // invalid, the slot stays empty and the answer is null.
    if (running) {
        SceneLog.Error(
            "There is still a transition to the scene, so the next transition is impossible!");
    } else if (handler && handler->IsValid()) {
        running = std::move(handler);
        SceneLog.Log("Apply {}", Describe(*running));
    }
    return running;
}

bool SceneLoaderBase::IsLoadingLevel() {
    return Static<State>().transition_handler != nullptr;
}

Transition SceneLoaderBase::GetTransitionHandler() {
    return Static<State>().transition_handler;
}

std::string SceneLoaderBase::GetTargetSceneName() {
    return IsLoadingLevel() ? GetTransitionHandler()->target_scene : GetCurrentSceneName();
}

// `SceneOfferBase::TryShow` redirects the running transition through this. With none running there
// is nothing to redirect, so the name is dropped.
void SceneLoaderBase::SetTargetScene(std::string scene) {
    if (IsLoadingLevel()) {
        GetTransitionHandler()->target_scene = std::move(scene);
    } else {
        SceneLog.Error("You can set the target scene only when switching the scene transition.");
    }
}

std::string SceneLoaderBase::GetCurrentSceneName() {
    return SceneManager::GetActiveScene().Name();
}

// With the first scene of the build active, both its own name and "none" match; with another scene
// active, only that scene's name does.
bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    const Scene& active = SceneManager::GetActiveScene();
    return EqualsIgnoringCase(active.Name(), scene_name) ||
           (active.IsFirstInBuild() && EqualsIgnoringCase(scene_name, none_scene));
}

std::string SceneLoaderBase::first_scene() {
    return QorSettings::settings().first_scene_name;
}

float SceneLoaderBase::transition_duration() {
    return QorSettings::settings().transition_duration;
}

// More than a getter: for an audience of children it reserves the advert offer for the coming
// check. A priority below 0 means that an advert is due, so -5 gives `FillAmount` and 0 gives
// `Standard`.
FadeType SceneLoaderBase::GetFadeType() {
    if (!AdsInterop::isChildrenAudience()) return FadeType::Standard;
    const bool advertDue = ReserveAdvertOffer(GetCurrentSceneName()) < 0;
    return advertDue ? FadeType::FillAmount : FadeType::Standard;
}

SafeEvent<Action<>>& SceneLoaderBase::OnScreenObscured() {
    return Static<State>().screenObscured;
}

Event<float>& SceneLoaderBase::OnLoadProgressChange() {
    return Static<State>().loadProgressChange;
}

void SceneLoaderBase::ScreenObscured() {
    SceneLog.Log("Call Screen Obscured event");
    OnScreenObscured().Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    SceneLog.Try("OnLoadProgressChange", [percent] {
        OnLoadProgressChange().ForEach([percent](const auto& listener) { listener(percent); });
    });
}

void SceneLoaderBase::CompleteTransition() {
    // The move empties the slot before anything else happens, so `IsLoadingLevel` is false from
    // here on, while `ended` keeps the handler alive for the log line. A call with no transition
    // running does nothing.
    if (const Transition ended = std::move(Static<State>().transition_handler)) {
        SceneLog.Log("Complete {}", Describe(*ended));
    }
}

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    // Only the start scene leads on to the first scene, and the switch waits for the end of the
    // frame. When another scene is active, it stays, and in the editor it is given an event system
    // if it has none.
    if (GetCurrentSceneName() == zero_scene) {
        CoroutineHandler::Start(
            WaitForEndOfFrame(), [] { SwitchToScene(first_scene()); }, false);
    } else if (Utils::isEditor()) {
        CanvasConstructor::CreateEventSystemIfNotExist();
    }
}

} // namespace Qor::SceneManagement
