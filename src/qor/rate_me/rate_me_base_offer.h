#pragma once

#include <memory>
#include <string>

#include "qor/scenes/offer_registry.h"
#include "qor/scenes/scene_offer.h"

namespace Qor {

/// Leads a transition through the scene of the rate-me dialogue, and on once it is answered.
class RataMeBaseOffer : public SceneOfferBase {
public:
    RataMeBaseOffer() { allowOnSameScene = true; }

    /// Declares the game's offer, to the scene loader and to the developer menu.
    template <class Offer>
    static void Declare() {
        InitializeSceneOffer<Offer>();
        SetGameOffer([] { return std::make_shared<Offer>(); });
    }

    static void AddRateMeInfoToHiddenMenu(std::string& info);

    int priority() const override { return 50; }
    bool type() const override { return true; }
    bool IsEmpty() override;
    using SceneOfferBase::CanBeShown;
    bool CanBeShown(const std::string& current) override;
    OfferReply OnShow(const std::string& current) override;

protected:
    virtual bool ExtraConditions(const std::string& /*current*/, const std::string& /*target*/) {
        return true;
    }
    virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}
    virtual bool IsCanBeShown(const std::string& /*current*/) { return true; }

private:
    static void SetGameOffer(Delegate<std::shared_ptr<RataMeBaseOffer>()> create);

    void OnDialogueClosed(bool);
};

} // namespace Qor
