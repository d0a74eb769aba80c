#pragma once

#include "qor/scenes/scene_offer.h"

namespace Qor::ADS {

/// An interstitial between scenes, on leaving any but those of `ScenesList`.
class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    int priority() const override { return -300; }
    bool type() const override { return true; }
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    std::string OfferScene() const override { return {}; }

    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string& current_scene, const std::string&) override {
        return CanBeShown(current_scene);
    }
    virtual bool CanBeShown(const std::string& current_scene);
    virtual bool IsForceShow(const std::string& /*current_scene*/) { return false; }
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

/// An interstitial of the second manager on leaving a scene of `ScenesList`, for players who have
/// removed the regular adverts.
class PremiumInterAdBaseOffer : public ISceneOffer {
public:
    int priority() const override { return -290; }
    bool type() const override { return true; }
    bool IsEmpty() override { return ScenesList().empty(); }
    bool IsValid() override { return true; }
    std::string OfferScene() const override { return {}; }

    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string& current_scene, const std::string&) override {
        return CanBeShown(current_scene);
    }
    virtual bool CanBeShown(const std::string& current_scene);
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

} // namespace Qor::ADS
