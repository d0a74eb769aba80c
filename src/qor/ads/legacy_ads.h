#pragma once

// Older entry points, kept for the games that still call them.

#include "qor/ads/ads_manager.h"
#include "qor/scenes/loadable_object.h"

namespace Qor::ADS {

/// The numbers once chose an advert network.
class ManagerGoogle {
public:
    static bool Show(AdType kind, int /*network*/) { return AdsManager::Show(kind); }
    static bool IsAdmobEnabled() { return AdsManager::IsAdsEnabled(); }
    static void HideSmallBanner(int) { AdsManager::HideSmallBanner(); }
    static void ShowSmallBanner(int, AdPosition position) { AdsManager::ShowSmallBanner(position); }
    static bool ShowInterstitial(int, bool) { return AdsManager::ShowInterstitial(false); }
    static void ShowFullscreenBanner(int, bool) { AdsManager::ShowInterstitial(); }
    static bool ShowRewardedVideoAd(int, bool) { return AdsManager::ShowRewardedVideoAd(false); }
};

/// Holds a transition until the player has answered a consent dialog, then starts the adverts.
class PauseSceneLoadingToConsent final : public LoadableObject {
public:
    PauseSceneLoadingToConsent() : LoadableObject("UserConsentDialog") {}

    void OnConsentAnswered() { _answered = true; }
    float progress() const override { return 0.2f; }

private:
    Routine GetInstruction() override {
        while (!_answered) co_yield NextFrame();
        Utils::Try("Init Ads Manager", &AdsManager::CreateManager);
    }

    bool _answered = false;
};

/// Deprecated, and without effect.
class RevenueLevelAnalytics {
public:
    static void Init() {}
    static void Collect(const AdImpression& /*meta*/) {}
};

/// Deprecated, and without effect.
class LastPageAd {
public:
    static void Init() {}
};

} // namespace Qor::ADS
