#pragma once

#include <memory>
#include <string>

#include "engine/async/coroutine.h"
#include "engine/core/math.h"
#include "qor/scenes/fade_type.h"
#include "qor/scenes/scene_offer.h"

namespace Qor::SceneManagement {

/// Carries one scene switch, real or simulated, from the cover to the uncovering. It runs in real
/// time, so also while the game is paused. The scene loader makes and holds it.
class TransitionHandler : public Object, public std::enable_shared_from_this<TransitionHandler> {
public:
    /// A negative duration, here and below, means that of the settings.
    TransitionHandler(std::string scene, float duration, FadeType fade_type);

    TransitionHandler& FadeInDuration(float seconds);
    TransitionHandler& FadeOutDuration(float seconds);
    /// A clear colour means the cover's own.
    TransitionHandler& FadeColor(Color color);
    /// Whether the loading widgets are shown.
    TransitionHandler& VisibleLoading(bool visible);
    /// Whether the loadables are waited for.
    TransitionHandler& HandleILoadable(bool handle);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    /// The least time that the loading takes.
    TransitionHandler& AnimationDuration(float seconds);
    /// While this is not allowed, the loaded scene is held back behind the cover.
    virtual TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// The loader's test for admission. When it passes, the transition begins on the next frame.
    bool IsValid();
    /// An offer whose scene this transition has been showing is finished.
    virtual void CompleteOffer(ISceneOffer& /*sceneOffer*/) {}
    /// Ends the running transition, if there is one, and uncovers the screen at once.
    static void Stop();

    std::string target_scene;

protected:
    virtual void PrepareTransition() = 0;
    /// What happens behind the cover once the offers are through; it ends with `Complete`.
    virtual Routine LoadAction() = 0;
    /// Starts uncovering and frees the loader.
    virtual void Complete();

    /// `then` is dropped if the transition is stopped meanwhile.
    void Cover(Action<> then);
    void Uncover();
    void ScreenObscured();
    void ShowLoadingUI();

    /// Asks the offers, and goes on to load at once or after their advert.
    OfferReply CheckAllOffers(const std::string& current_scene);
    void ContinueLoadAfterAd();
    void ContinueLoad();

    /// Starts a routine that keeps the transition alive; `Stop` ends the latest one.
    void Run(Routine routine);
    /// Waits out what is left of the least loading time; `startTime` is unscaled.
    Routine WaitForAnimation(double startTime);

    float fade_out_duration;
    float fade_in_duration;
    float animation_duration = 0;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    Color fade_color = Colors::Clear;
    bool allow_done_transition = true;
    FadeType fade_type;
    bool loadStarted = false;

private:
    enum class LoadState : std::uint8_t { Awake, WaitOfPrepare, Prepare, Complete };

    void NextFrameInit();
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);
    void Fade(float target, float duration, Action<> then);
    /// The action, called only while the transition runs and with the transition kept alive.
    Action<> WhileRunning(Action<> action);

    LoadState _loadState = LoadState::Awake;
    Coroutine _loadAction;
};

} // namespace Qor::SceneManagement
