/*
 * Runs interstitial and rewarded adverts from the request to the closing callback. Requests meet
 * in ShowInternal, which raises the full-screen flag and hands over to a mediation manager; the
 * callbacks hooked up by the Follow methods later lower the flag and fire the public events.
 * ShowInterstitial and ShowRewardedVideoAd queue a closing callback for a request that was not
 * handled, so their callers can wait for the event. One-time reward handlers sit in AdsState until
 * a completion, failure or closing settles them.
 */
#include "qor/ads/ads_log.h"
#include "qor/ads/ads_manager.h"
#include "qor/ads/ads_state.h"
#include "qor/core/next_frame_call.h"

namespace Qor::ADS {
namespace {

void CallbackInterstitialClosed() {
    AdsLog.Log("Callback Interstitial Ad Closed");
    AdsManager::OnInterstitialClosed().Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

// For listeners of OnInterstitialClosed a failure counts as a closing. The flag is already down
// when they run, so a handler may ask for another advert.
void CallbackInterstitialFailed(const std::string& error) {
    AdsLog.Warning("Interstitial Ad Failed to Show: {}", error);
    AdsInterop::SetFullscreenAdVisible(false);
    AdsManager::OnInterstitialClosed().Invoke();
}

void CallbackRewardedCompleted() {
    AdsLog.Log("Callback Rewarded Ad Completed");
    // The handlers are removed as they are paid, so a second completion callback for the same
    // advert would find nobody to pay again.
    AdsState::Get().rewardedSuccessfulOnceEvent.InvokeAndClear();
    AdsState::Get().rewardedFailOnceEvent.Clear();
    AdsManager::OnRewardedComplete().Invoke();
}

/// After a completion there is nobody left to tell of a failure.
void EndRewarded() {
    AdsState::Get().rewardedShowing = false;
    AdsState::Get().rewardedFailOnceEvent.InvokeAndClear();
    AdsState::Get().rewardedSuccessfulOnceEvent.Clear();
    AdsManager::OnRewardedClosed().Invoke();
}

void CallbackRewardedFailed(const std::string& error) {
    AdsLog.Warning("Rewarded Ad Failed to Show: {}", error);
    AdsInterop::SetFullscreenAdVisible(false);
    EndRewarded();
}

void CallbackRewardedClosed() {
    AdsLog.Log("Callback Rewarded Ad Closed");
    AdsManager::ResetLastInterstitialTime();
    EndRewarded();
    AdsInterop::SetFullscreenAdVisible(false);
}

// With rewarded adverts switched off, the player gets the reward without watching anything.
bool IsFreeReward(AdType kind) {
    return kind == AdType::Rewarded && !AdsManager::IsAdsEnabled(AdTypeFlags::Rewarded);
}

} // namespace

void AdsManager::FollowInterstitials(IMediationManager& manager) {
    AdEvents& events = manager.Events(AdType::Interstitial);
    events.onFailedToShow += &CallbackInterstitialFailed;
    events.onClosed += &CallbackInterstitialClosed;
}

void AdsManager::FollowRewarded(IMediationManager& manager) {
    AdEvents& events = manager.Events(AdType::Rewarded);
    events.onFailedToShow += &CallbackRewardedFailed;
    events.onCompleted += &CallbackRewardedCompleted;
    events.onClosed += &CallbackRewardedClosed;
}

// True means the request needs no further answer from the caller. On false nothing has been shown
// or queued, so a caller that promised an ending must arrange it itself.
bool AdsManager::ShowInternal(AdType kind, IMediationManager* manager) {
    if (kind != AdType::Interstitial && kind != AdType::Rewarded) return false;
    if (AdsInterop::isFullscreenAdVisible()) {
        AdsLog.Error("Show {} failed: Fullscreen Ad already visible", kind);
        return true; // The running advert's end answers this caller too.
    }
    if (IsFreeReward(kind)) {
        AdsLog.Log("Rewarded successful because No Ads purchased.");
        // Completion is queued ahead of closing, since closing fires whatever failure handlers are
        // still waiting. This branch comes before the manager test, so the reward is paid even
        // with no manager at all.
        NextFrameCall::Add(&CallbackRewardedCompleted);
        NextFrameCall::Add(&CallbackRewardedClosed);
        return true;
    }
    if (!manager) {
        AdsLog.Error("Show {} failed: Ads Manager bridge not created", kind);
        return false;
    }
    if (!manager->IsReady(kind)) {
        AdsLog.Log("Show {} failed. Ad not ready.", kind);
        return false;
    }

    // Both marks are set before the manager is called. If it reports a failure from inside Show,
    // the callback must find them set and clear them; set afterwards, they would stay up with no
    // advert on screen.
    AdsState::Get().rewardedShowing = kind == AdType::Rewarded;
    AdsInterop::SetFullscreenAdVisible(true);
    (kind == AdType::Rewarded ? OnRewardedShown() : OnInterstitialShown()).Invoke();
    AdsLog.Log("Call Show {}", kind);
    manager->Show(kind);
    return true;
}

bool AdsManager::IsAdReady(AdType kind) {
    const AdsState& state = AdsState::Get();
    // A free reward is ready with nothing loaded. For the rest, a null view or manager counts as
    // not ready.
    if (IsFreeReward(kind)) return true;
    if (kind == AdType::Banner) return state.bannerView && state.bannerView->IsReady();
    return state.current && state.current->IsReady(kind);
}

bool AdsManager::Show(AdType kind) {
    if (kind != AdType::Banner) return ShowInternal(kind, AdsState::Get().current);
    ShowSmallBanner();
    return true;
}

bool AdsManager::ShowInterstitial(bool) {
    const bool handled = Show(AdType::Interstitial);
    // The closing comes on the next frame, after this call has returned, so the caller sees the
    // result before the event.
    if (!handled) NextFrameCall::Add(&CallbackInterstitialClosed);
    return handled;
}

bool AdsManager::ShowRewardedVideoAd() {
    const bool handled = Show(AdType::Rewarded);
    // With no completion before it, this closing fires the failure handlers that are waiting.
    if (!handled) NextFrameCall::Add(&CallbackRewardedClosed);
    return handled;
}

void AdsManager::ShowRewardedAd(Action<> success, Action<> fail) {
    TryShowRewardedVideoAd(std::move(success), std::move(fail), false, false);
}

bool AdsManager::ShowRewardedElseInterAd(Action<> successful, Action<> fail,
                                         bool successOnDisabled) {
    return TryShowRewardedVideoAd(std::move(successful), std::move(fail), successOnDisabled, false);
}

// There are three cases. With another kind of advert on screen the request is refused, with a
// rewarded one showing the handlers join it, and otherwise a new show starts. False can come from
// the last case alone, and then the failure handlers run with the closing queued for the next
// frame.
bool AdsManager::TryShowRewardedVideoAd(Action<> successful, Action<> fail, bool, bool) {
    AdsState& state = AdsState::Get();
    // Held over, the handlers would be paid by whichever rewarded advert came next.
    if (AdsInterop::isFullscreenAdVisible() && !state.rewardedShowing) {
        AdsLog.Warning("Rewarded video ad refused: another advert is displayed.");
        if (fail) NextFrameCall::Add(std::move(fail));
        return true;
    }
    // Both are in place before the show, as a service may report a failure from inside it.
    state.rewardedSuccessfulOnceEvent += std::move(successful);
    state.rewardedFailOnceEvent += std::move(fail);
    if (!AdsInterop::isFullscreenAdVisible()) return ShowRewardedVideoAd();

    AdsLog.Warning("Rewarded video ad already displayed, subscribed to current shown.");
    return true;
}

SafeEvent<Action<>>& AdsManager::OnInterstitialShown() {
    return AdsState::Get().interstitialShowEvent;
}

SafeEvent<Action<>>& AdsManager::OnInterstitialClosed() {
    return AdsState::Get().interstitialClosedEvent;
}

SafeEvent<Action<>>& AdsManager::OnRewardedShown() {
    return AdsState::Get().rewardedShowEvent;
}

SafeEvent<Action<>>& AdsManager::OnRewardedComplete() {
    return AdsState::Get().rewardedCompletedEvent;
}

SafeEvent<Action<>>& AdsManager::OnRewardedClosed() {
    return AdsState::Get().rewardedClosedEvent;
}

} // namespace Qor::ADS
