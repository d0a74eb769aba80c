#pragma once

#include <string>

#include "qor/core/ads_interop.h"
#include "sdk/adverts.h"

namespace Qor::ADS {

class BaseBannerLifecycle;

/// The one way to adverts. It starts the mediation service five seconds into the run; until then,
/// and for good if that fails, no advert is ready. Main thread only.
class AdsManager {
public:
    static constexpr std::string_view lastNetworkPrefs = "LastActiveNetwork";

    /// A handler added after the start is called too.
    struct MediationInitializedEvent {
        void operator+=(Action<> handler) const;
        void operator-=(const Action<>& handler) const;
    };

    // Start-up and state.

    static void AwakeManager();
    static void CreateManager();
    static MediationInitializedEvent OnMediationInitialized() { return {}; }
    static SafeEvent<Action<AdTypeFlags>>& OnEnabledAdsChanged();
    /// Raised with `IsAdsEnabled()` once the service has followed a change of the enabled kinds.
    static SafeEvent<Action<bool>>& OnAdsEnabled();

    /// False once a purchase has removed adverts.
    static bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
    static bool IsAdsEnabled(AdTypeFlags types) { return HasFlag(AdsInterop::enabledAds(), types); }
    static bool IsAdsProcessing(AdType kind);
    /// The network of the last advert of that kind, in this run or an earlier one.
    static std::string GetInfoLastActiveAd(AdType kind);
    static void ResetLastInterstitialTime();

    // Full-screen adverts, one at a time. A show that is refused still raises its closed event, in
    // the next frame, unless the reason is that another advert is running.

    /// A rewarded advert is always ready while that kind is off: the reward is then free.
    static bool IsAdReady(AdType kind);
    static bool IsInterstitialReady() { return IsAdReady(AdType::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(AdType::Rewarded); }
    static bool IsDisplayedInterstitial() { return AdsInterop::isFullscreenAdVisible(); }
    static bool IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }

    static void ShowInterstitial() { ShowInterstitial(false); }
    static bool ShowRewardedVideoAd();
    /// `success` runs once the advert has been watched, and `fail` otherwise. A request while a
    /// rewarded advert runs joins it; one while an interstitial runs fails in the next frame.
    static void ShowRewardedAd(Action<> success, Action<> fail);
    /// Raises no closed event for a refusal.
    static bool Show(AdType kind);

    static SafeEvent<Action<>>& OnInterstitialShown();
    static SafeEvent<Action<>>& OnInterstitialClosed();
    static SafeEvent<Action<>>& OnRewardedShown();
    static SafeEvent<Action<>>& OnRewardedComplete();
    static SafeEvent<Action<>>& OnRewardedClosed();

    // The banner. These calls override the lifecycle's rules until the screen next fades.

    static void ShowSmallBanner();
    static void ShowSmallBanner(AdPosition position);
    static void HideSmallBanner();
    static void SetBannerPosition(AdPosition position);
    /// Drops the overrides.
    static void RefreshSmallBannerForCurrentScene();

    static BaseBannerLifecycle* smallBannerLifecycle();
    static bool GetBannerVisible();
    static BannerSize GetAdSize();
    static AdPosition GetAdPos();
    static Vector2 GetBannerSizeInPX();

    static SafeEvent<Action<>>& OnBannerShown();
    static SafeEvent<Action<>>& OnBannerHidden();

    // Older forms, whose extra arguments mean nothing now.

    static bool ShowInterstitial(bool ignore_delay);
    static bool ShowRewardedVideoAd(bool /*ignore_delay*/) { return ShowRewardedVideoAd(); }
    static bool TryShowRewardedVideoAd(Action<> successful, Action<> fail, bool successOnDisabled,
                                       bool not_used);
    static bool ShowRewardedElseInterAd(Action<> successful, Action<> fail, bool successOnDisabled);
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0; }
    static void SetInterDelayDone() {}
    static void RefreshSmallBanner(AdPosition position, BannerSize) { SetBannerPosition(position); }

private:
    friend class BaseBannerLifecycle;
    friend class InterstitialAdsBaseOffer;
    friend class PremiumInterAdBaseOffer;

    /// The gate that every full-screen advert passes. True when the request has been seen to.
    static bool ShowInternal(AdType kind, IMediationManager* manager);
    static void FollowInterstitials(IMediationManager& manager);
    static void FollowRewarded(IMediationManager& manager);
    static void SetBannerActiveInternal(bool active);
};

} // namespace Qor::ADS
