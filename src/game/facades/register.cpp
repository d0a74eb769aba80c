/*
 * Hands the game's scene offers, product names and components to the framework. Those are
 * registered at once, while the banner rules and the store provider are hooked to
 * `Phase::AfterFirstScene` and start then.
 */
#include "game/facades/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "game/facades/advert_rules.h"
#include "game/facades/go_to_scene_button.h"
#include "game/facades/purchase_button.h"
#include "game/facades/rate_me_offer.h"
#include "game/facades/sleepless_scene_offer.h"
#include "game/facades/store_iap_provider.h"
#include "game/facades/switch_back_to_scene.h"
#include "game/namespaces.h"
#include "qor/scenes/offer_registry.h"

namespace Game::Scripts {

void RegisterFacades() {
    InitializeSceneOffer<SleeplessSceneOffer>();
    InitializeSceneOffer<InterstitialAdsOffer>();
    InitializeSceneOffer<PremiumInterAdOffer>();
    Runtime::On(Phase::AfterFirstScene) += &SmallBannerLifecycle::StaticAwake;

    // The names are read from `Products` itself, so a new enumerator reaches the framework without
    // a change here.
    std::vector<std::string> productNames;
    for (const EnumEntry& entry : EnumEntries<Products>()) productNames.push_back(entry.name);
    ProductProperties::SetProductNames(std::move(productNames));
    RegisterComponent<PurchaseButton>();
    Runtime::On(Phase::AfterFirstScene) += &StoreIAPProvider::InitProvider;
    RataMeBaseOffer::Declare<RateMeOffer>();
    RegisterComponents<GoToSceneButton, SwitchBackToScene>();
}

} // namespace Game::Scripts
