#pragma once

#include "engine/async/async_operation.h"
#include "qor/scenes/transition_handler.h"

namespace Qor::SceneManagement {

/// What the two transitions that keep the scene have in common: a black cover without loading
/// widgets, and a call for whoever changes the picture behind it.
class SimulationBase : public TransitionHandler {
public:
    SimulationBase(std::string name, Action<> screen_changed, float duration, FadeType fade_type);

protected:
    virtual void ScreenGotObscured() = 0;
    /// Waits for the loadables, the least loading time and the permission to go on.
    Routine WaitUntilReady(double startTime);
    void CompleteAndReport();

private:
    void PrepareTransition() final;

    Action<> _screen_changed;
};

/// Cover, an advert if one is given, uncover.
class SimulationTransitionHandler final : public SimulationBase {
public:
    SimulationTransitionHandler(Action<> screen_changed, Action<> show_ads, float override_duration,
                                FadeType fade_type);

private:
    void ScreenGotObscured() override;
    Routine LoadAction() override;

    Action<> _show_ads;
};

/// Cover, the offers, uncover. An offer's scene is shown on top of the current one, and the
/// transition lasts until that offer is complete.
class SimulationTransitionOffersHandler final : public SimulationBase {
public:
    SimulationTransitionOffersHandler(std::string transition_name, Action<> screen_changed,
                                      float override_duration, FadeType fade_type);

    void CompleteOffer(ISceneOffer& sceneOffer) override;

private:
    void ScreenGotObscured() override;
    Routine LoadAction() override;
    void LoadOfferScene();
    Routine ShowOfferScene(AsyncOperation load);

    std::string _transition_name;
    bool _offerCompleted = false;
};

} // namespace Qor::SceneManagement
