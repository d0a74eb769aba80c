#include "qor/scenes/transition_handler.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "qor/core/ads_interop.h"
#include "qor/core/coroutine_handler.h"
#include "qor/core/next_frame_call.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/scene_log.h"
#include "qor/scenes/service_fade.h"

namespace Qor::SceneManagement {
namespace {

float OrDefault(float duration) {
    return duration < 0 ? SceneLoaderBase::transition_duration() : duration;
}

Routine Holding(std::shared_ptr<TransitionHandler> /*held*/, Routine routine) {
    co_yield std::move(routine);
}

} // namespace

TransitionHandler::TransitionHandler(std::string scene, float duration, FadeType fade_type)
    : target_scene(std::move(scene)),
      fade_out_duration(OrDefault(duration)),
      fade_in_duration(OrDefault(duration)),
      fade_type(fade_type) {}

TransitionHandler& TransitionHandler::FadeInDuration(float seconds) {
    fade_in_duration = OrDefault(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float seconds) {
    fade_out_duration = OrDefault(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
    handle_loadables = handle;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    SceneLog.Log("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float seconds) {
    animation_duration = seconds;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    SceneLog.Log("Allow scene activation state changed to {}", Format::Bool(allow));
    allow_done_transition = allow;
    return *this;
}

bool TransitionHandler::IsValid() {
    if (SceneLoaderBase::IsNoScene(target_scene)) {
        SceneLog.Error("Switch to Null scene is impossible!");
        return false;
    }
    if (loadStarted) {
        SceneLog.Error("The current transition is considered completed and cannot be reused.");
        return false;
    }
    _loadState = LoadState::WaitOfPrepare;
    NextFrameCall::Add(WhileRunning({this, &TransitionHandler::NextFrameInit}));
    return true;
}

void TransitionHandler::Stop() {
    const auto running = SceneLoaderBase::GetTransitionHandler();
    if (!running) return;
    SceneLog.Log("Stop transition action");
    CoroutineHandler::Stop(running->_loadAction);
    running->fade_out_duration = 0;
    running->Complete();
}

void TransitionHandler::Complete() {
    _loadState = LoadState::Complete;
    AdsInterop::OnFullscreenAdVisibilityChanged() -=
        {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};

    CanvasConstructor::CreateEventSystemIfNotExist();
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    Uncover();
    SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::Cover(Action<> then) {
    Fade(1, fade_in_duration, WhileRunning(std::move(then)));
}

void TransitionHandler::Uncover() {
    Fade(0, fade_out_duration, nullptr);
}

void TransitionHandler::ScreenObscured() {
    if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

void TransitionHandler::ShowLoadingUI() {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    if (reply == OfferReply::ShowWithAds) {
        ContinueLoadAfterAd();
    } else {
        ContinueLoad();
    }
    return reply;
}

void TransitionHandler::ContinueLoadAfterAd() {
    AdsInterop::OnFullscreenAdVisibilityChanged() +=
        {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueLoad() {
    if (loadStarted) {
        SceneLog.Log(
            "The call to continue loading the scene, after processing the Scene Offers, was "
            "ignored since the load already started.");
        return;
    }
    SceneLog.Log("Start coroutine of Load scene resources");
    loadStarted = true;
    Run(LoadAction());
}

void TransitionHandler::Run(Routine routine) {
    if (_loadState == LoadState::Complete) return;
    const auto self = shared_from_this();
    const Coroutine started = CoroutineHandler::Start(Holding(self, std::move(routine)));
    if (_loadState == LoadState::Complete) started.Stop();
    if (started) _loadAction = started;
}

Routine TransitionHandler::WaitForAnimation(double startTime) {
    const double left = startTime + animation_duration - Time::UnscaledNow();
    if (left > 0) co_yield WaitForSecondsRealtime(left);
}

void TransitionHandler::NextFrameInit() {
    if (_loadState != LoadState::WaitOfPrepare) {
        SceneLog.Log("The call init the scene transition, was ignored since init already started.");
        return;
    }
    _loadState = LoadState::Prepare;
    PrepareTransition();
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    if (adsVisible) return;
    AdsInterop::OnFullscreenAdVisibilityChanged() -=
        {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
    SceneLog.Log("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::Fade(float target, float duration, Action<> then) {
    if (fade_type == FadeType::Standard) {
        ServiceFade::FadeScreen(target, duration, std::move(then), fade_color);
    } else {
        ServiceFade::FadeScreenFillAmount(target, duration, std::move(then), visible_loading_ui);
    }
}

Action<> TransitionHandler::WhileRunning(Action<> action) {
    return [self = shared_from_this(), action] {
        if (self->_loadState != LoadState::Complete) action();
    };
}

} // namespace Qor::SceneManagement
