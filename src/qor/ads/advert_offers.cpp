/*
 * Offers interstitials on a scene change: the regular offer treats ScenesList as the scenes to
 * leave out, the premium one as the scenes to serve, and both show through ShowInternal and report
 * ShowWithAds when it returns true.
 */
#include "qor/ads/advert_offers.h"

#include "qor/ads/ads_state.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor::ADS {

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoaderBase::zero_scene && !ScenesList().contains(current_scene) &&
           AdsManager::IsAdReady(AdType::Interstitial);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    if (!AdsManager::ShowInternal(AdType::Interstitial, AdsState::Get().current))
        return OfferReply::Skipped;
    // ShowInternal also returns true when a full-screen advert is already up, so this can run
    // without a new one.
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoaderBase::zero_scene && !AdsInterop::AllowAdditionalAd() &&
           ScenesList().contains(current_scene);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    IMediationManager* promo = AdsState::Get().promo;
    // Whether the second manager has an advert is tested inside ShowInternal, as IsAdReady asks
    // the current manager.
    if (!promo || !CanBeShown(current_scene) ||
        !AdsManager::ShowInternal(AdType::Interstitial, promo))
        return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

} // namespace Qor::ADS
