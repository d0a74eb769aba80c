#pragma once

// Where this game shows its adverts.

#include <map>

#include "game/facades/scenes.h"
#include "qor/ads/advert_offers.h"
#include "qor/ads/banner_lifecycle.h"

namespace Qor::ADS {

/// The garden is barred too: there the window service asks for the banner when there is room.
class SmallBannerLifecycle final : public SmallBannerAdLifecycle {
public:
    static void StaticAwake();

protected:
    bool IsVisibleOnScene(const std::string& scene_name) const override;
    AdPosition GetPositionOnScene(const std::string& scene_name) const override;

private:
    SceneNames not_allowed_scenes{EnumName(Scenes::PurchaseMeNew), EnumName(Scenes::RateMeScene),
                                  EnumName(Scenes::GameScene)};
    std::map<std::string, AdPosition> position_override_scenes;
};

class InterstitialAdsOffer final : public InterstitialAdsBaseOffer {
public:
    SceneNames ScenesList() const override { return not_allowed_interstitial; }

private:
    SceneNames not_allowed_interstitial{EnumName(Scenes::RateMeScene),
                                        EnumName(Scenes::PurchaseMeNew)};
};

/// Names no scene, so it is never registered.
class PremiumInterAdOffer final : public PremiumInterAdBaseOffer {
public:
    SceneNames ScenesList() const override { return showInterAfterScenes; }

private:
    SceneNames showInterAfterScenes;
};

} // namespace Qor::ADS
