#pragma once

#include "engine/core/delegate.h"
#include "qor/namespaces.h"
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
};

} // namespace Qor::ADS
