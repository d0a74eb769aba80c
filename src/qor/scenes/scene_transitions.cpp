/*
 * Carries out the two transitions that replace the scene: one loads the target straight from the
 * old scene, the other unloads the old scene into an empty one first. Both cover the screen, ask
 * the offers and do their loading in `LoadAction`, which hands over to the shared `LoadTarget`. An
 * offer may change `target_scene` on the way, so the name is read only when the load begins.
 */
#include "qor/scenes/scene_transitions.h"

#include "engine/core/time.h"
#include "qor/gui/warning_panel.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/scene_log.h"
#include "qor/scenes/service_fade.h"

namespace Qor::SceneManagement {
namespace {

constexpr float startedProgress = 0.01f;

} // namespace

TransitionHandler& SceneTransitionHandler::AllowSceneActivation(bool allow) {
    // Before the load begins there is no operation to tell; `LoadTarget` passes
    // `allow_done_transition` to it as soon as it exists.
    if (_operation) _operation.AllowSceneActivation(allow);
    return TransitionHandler::AllowSceneActivation(allow);
}

Routine SceneTransitionHandler::LoadTarget(float scale, float offset) {
    // Taken before the loadables are awaited, so that `WaitForAnimation` gets the start of the
    // whole wait and not that of the scene load alone.
    const double startTime = Time::UnscaledNow();
    if (handle_loadables) co_yield SceneLoaderBase::LoadResourcesAction();

    if (!BeginLoad()) {
        SceneLog.Error("First scene {} are not found.", target_scene);
        WarningPanel::ShowNoConnection(true, true);
        Complete();
        co_return;
    }
    _operation.AllowSceneActivation(allow_done_transition);
    co_yield WaitForAnimation(startTime);

    while (!_operation.IsDone()) {
        // With scale 0.5 and offset 0.6, a progress of 0.5 is reported as 0.85. The cap is needed
        // because a full progress would give 1.1, or 1.05 with scale 1 and offset 0.05.
        SceneLoaderBase::ChangeLoadProgress(std::min(_operation.Progress() * scale + offset, 1.0f));
        co_yield NextFrame();
    }
    SceneLoaderBase::ChangeLoadProgress(1);

    // A finished load is not enough: activation must be allowed and the target must be the active
    // scene. Both are read afresh each frame, so a change made meanwhile counts.
    while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(target_scene)) {
        co_yield NextFrame();
    }
    Complete();
}

void SceneTransitionHandler::Complete() {
    // A load that is stopped while it is held back would block every later one.
    if (_operation) _operation.AllowSceneActivation(true);
    TransitionHandler::Complete();
}

bool SceneTransitionHandler::BeginLoad() {
    SceneLog.Log("Load target scene: {}", target_scene);
    _operation = SceneManager::LoadSceneAsync(target_scene);
    // The fallback is written into `target_scene` because `LoadTarget` waits for that very name to
    // become active; with the old name the wait would not end. A target that is the first scene
    // already is not tried twice.
    if (!_operation && target_scene != SceneLoaderBase::first_scene()) {
        target_scene = SceneLoaderBase::first_scene();
        _operation = SceneManager::LoadSceneAsync(target_scene);
    }
    return static_cast<bool>(_operation);
}

void TransitionHandlerMain::PrepareTransition() {
    SceneLog.Log("Prepare default transition {}", fade_type);
    Cover({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
    ScreenObscured();
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
    ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(startedProgress);
    co_yield LoadTarget(1, 0.05f);
}

TransitionViaEmpty::TransitionViaEmpty(std::string scene, FadeType fade_type)
    : SceneTransitionHandler(std::move(scene), -1, fade_type) {}

void TransitionViaEmpty::PrepareTransition() {
    SceneLog.Log("Prepare transition via empty");
    Cover({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
    ScreenObscured();
    ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(startedProgress);
    Run(LoadEmptyScene(SceneLoaderBase::GetCurrentSceneName()));
}

// The name is taken before the unload, since the offers are asked about the scene being left,
// which is gone by then. It is held by value because the routine outlives the call that started
// it.
Routine TransitionViaEmpty::LoadEmptyScene(std::string current_scene) {
    SceneLog.Log("Load empty scene");
    SceneManager::CreateScene(std::string(SceneLoaderBase::none_scene));
    const AsyncOperation unload = SceneManager::UnloadSceneAsync(current_scene);
    while (!unload.IsDone()) {
        // Unloading fills the first half of the progress; the load then goes on from 0.6.
        SceneLoaderBase::ChangeLoadProgress(unload.Progress() * 0.5f);
        co_yield NextFrame();
    }
    // The cover turns transparent for an advert, and `LoadAction` makes it opaque again before the
    // target loads.
    if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    co_yield LoadTarget(0.5f, 0.6f);
}

} // namespace Qor::SceneManagement
