/*
 * Registers the offer components and attaches two start-ups to the runtime's phases. It has to be
 * called before those phases are raised for the handlers to run.
 */
#include "game/offers/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "game/offers/ad_break_overlay.h"
#include "game/offers/offer_overlays.h"
#include "game/offers/offer_service.h"
#include "game/offers/offer_timer.h"
#include "game/offers/pet_chances.h"
#include "game/offers/purchase_ledger.h"
#include "game/offers/remove_after_purchase.h"
#include "game/offers/shop_analytics.h"

namespace Game::Scripts {

void RegisterOffers() {
    RegisterComponents<BaseOffer, AutoCollectedBaseOfferOverlay, EggPackBaseOfferOverlay,
                       RemoveAdsBaseOfferOverlay>();
    RegisterComponents<AdBreakOverlay, ChanceRow, LocalizedPriceText, OfferTimer, PetChances,
                       RemoveAfterPurchase>();
    // OfferService grants only what the ledger has recorded, so the ledger must be listening
    // before any purchase is announced.
    Runtime::On(Phase::BeforeFirstScene) += &PurchaseLedger::Listen;
    Runtime::On(Phase::AfterFirstScene) += &ShopAnalytics::StaticAwake;
}

} // namespace Game::Scripts
