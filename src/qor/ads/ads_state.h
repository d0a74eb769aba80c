#pragma once

#include <memory>
#include <vector>

#include "engine/core/statics.h"
#include "qor/ads/ads_manager.h"

namespace Qor::ADS {

/// What the files of the ads manager share. The pointers are null until it has started.
struct AdsState {
    static AdsState& Get() { return Static<AdsState>(); }

    IMediationManager* current = nullptr;
    IMediationManager* promo = nullptr; ///< A second manager, for premium interstitials alone.
    IBannerView* bannerView = nullptr;
    std::shared_ptr<BaseBannerLifecycle> bannerLifecycle;
    std::vector<Action<>> pendingListeners;

    SafeEvent<Action<bool>> adsEnabledEvent;
    SafeEvent<Action<>> bannerShownEvent, bannerHiddenEvent;
    SafeEvent<Action<>> interstitialShowEvent, interstitialClosedEvent;
    SafeEvent<Action<>> rewardedShowEvent, rewardedClosedEvent, rewardedCompletedEvent;
    /// The handlers of the rewarded show in progress. Firing either drops the other.
    SafeEvent<Action<>> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
    /// Whether the full-screen advert in view is a rewarded one, which later requests may join.
    bool rewardedShowing = false;

    BannerSize bannerSize = BannerSize::None;
};

/// "Network", or "Network(creative)".
std::string NetworkText(const AdImpression& impression);

} // namespace Qor::ADS
