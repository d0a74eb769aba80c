#pragma once

#include "engine/core/delegate.h"
#include "engine/core/statics.h"
#include "qor/core/safe_event.h"
#include "sdk/adverts.h"

namespace Qor::ADS {

/// The one way to adverts. Without a mediation service no advert is ever ready.
class AdsManager {
public:
    static bool IsAdReady(AdType) { return false; }
    static void ShowInterstitial() {}
    /// `success` runs once the advert has been watched, and `fail` otherwise.
    static void ShowRewardedAd(Action<> /*success*/, Action<> fail) { fail(); }

    static void ShowSmallBanner() {}
    static void HideSmallBanner() {}
    static void SetBannerPosition(AdPosition) {}

    static SafeEvent<Action<>>& OnInterstitialShown() { return Static<Events>().interstitialShown; }
    static SafeEvent<Action<>>& OnInterstitialClosed() {
        return Static<Events>().interstitialClosed;
    }
    static SafeEvent<Action<>>& OnRewardedShown() { return Static<Events>().rewardedShown; }
    static SafeEvent<Action<>>& OnRewardedComplete() { return Static<Events>().rewardedComplete; }
    static SafeEvent<Action<>>& OnRewardedClosed() { return Static<Events>().rewardedClosed; }

private:
    struct Events {
        SafeEvent<Action<>> interstitialShown;
        SafeEvent<Action<>> interstitialClosed;
        SafeEvent<Action<>> rewardedShown;
        SafeEvent<Action<>> rewardedComplete;
        SafeEvent<Action<>> rewardedClosed;
    };
};

} // namespace Qor::ADS
