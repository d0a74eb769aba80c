/*
 * Decides whether an offer may take over a transition, and lets the scene it held up load
 * afterwards. `TryShow` rules out the cases where the offer must stay away, then asks `OnShow` and
 * redirects the running transition to the offer's scene. `OnComplete` later starts the rest
 * between two visits and resumes the load, through the running transition or by a new switch to
 * the suspended scene.
 */
#include "qor/scenes/scene_offer.h"

#include "engine/core/time.h"
#include "engine/device/application.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/scene_log.h"

namespace Qor {

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    // While a transition runs, a new switch would be refused by `ApplyTransition`, so the running
    // one has to finish the offer itself.
    if (const auto transition = SceneLoaderBase::GetTransitionHandler()) {
        return transition->CompleteOffer(offer);
    }
    const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
    SceneLog.Log("Complete Offer and continue load: {}", suspended);
    SceneLoaderBase::SwitchToScene(suspended);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene,
                                   const std::string& target_scene) {
    const std::string scene = OfferScene();
    if (target_scene == scene) {
        SceneLog.Error(
            "You can't call transition to {}! You must configure offer handler in CustomSettings "
            "scripts.",
            scene);
        return OfferReply::Skipped;
    }
    // Going from "A" to "A" is a reload and is skipped unless `allowOnSameScene` is set. Leaving
    // the offer's own scene is skipped too, or the offer would lead straight back to itself.
    const bool reloading = current_scene == target_scene && !allowOnSameScene;
    if (current_scene == scene || reloading || !IsDelayShowPassed(current_scene)) {
        return OfferReply::Skipped;
    }
    const OfferReply reply = OnShow(current_scene);
    if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(OfferScene());
    return reply;
}

bool SceneOfferBase::IsEmpty() {
    // The build check comes last because it logs an error in the editor; an offer without scenes
    // is simply empty and needs no report.
    return ScenesList().empty() || SceneLoaderBase::IsNoScene(OfferScene()) ||
           !IsOfferSceneInBuild();
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene, const std::string&) {
    return CanBeShown(current_scene);
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Application::InternetReachability() != NetworkReachability::NotReachable &&
           ScenesList().contains(current_scene);
}

void SceneOfferBase::OnComplete() {
    // Stamped before the load goes on, so that whatever the resumed load asks finds the offer
    // already resting.
    last_show_time = Time::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // After a completion at 100 with an interval of 65, the offer is free once the time is past
    // 165, not at 165 itself. The lowest float as the starting value lets the first show through.
    return Time::Now() > last_show_time + Interval(current_scene);
}

std::string SceneOfferBase::target_scene() {
    return SceneLoaderBase::GetTargetSceneName();
}

bool SceneOfferBase::IsOfferSceneInBuild() const {
    if (SceneManager::CanLoadScene(OfferScene())) return true;
    if (Application::IsEditor()) {
        SceneLog.Error("{}: scene {} in build not found and offer logic is disabled.",
                       TypeName(typeid(*this)), OfferScene());
    }
    return false;
}

} // namespace Qor
