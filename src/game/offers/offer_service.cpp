/*
 * Grants purchased items and reports how each offer window fares, driven by two billing events and
 * by the windows' own calls. What is owed comes from the purchase ledger, so granting does not
 * need an open window; `_currentOffer` only decides whether reports are sent and a window is
 * closed. Debts are collected at start-up and again after each successful purchase.
 */
#include "game/offers/offer_service.h"

#include "engine/core/log.h"
#include "engine/device/player_prefs.h"
#include "game/offers/purchase_ledger.h"
#include "game/offers/shop_analytics.h"
#include "game/toolbox/saturating.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

constexpr const char* Show = "show";
constexpr const char* Close = "close";
constexpr const char* Click = "click";
constexpr const char* Purchased = "purchased";

std::string SkuOf(const BaseOffer& offer) {
    return BillingManager::GetProperty(offer.Products()).sku;
}

void Report(const char* state, const BaseOffer& offer) {
    const std::string sku = SkuOf(offer);
    ShopAnalytics::SendInfo(state, offer.OfferIndex(), sku, sku);
}

} // namespace

OfferService::OfferService(IPlayerProgressService& progressService,
                           ISaveLoadService& saveLoadService, IInventoryService& inventoryService,
                           IWindowService& windowService)
    : _progressService(progressService),
      _saveLoadService(saveLoadService),
      _inventoryService(inventoryService),
      _windowService(windowService) {}

void OfferService::Initialize() {
    BillingManagerBase::OnPurchaseSucceded() += {this, &OfferService::OnPurchaseSucceded};
    BillingManagerBase::OnPreparationPurchase() += {this, &OfferService::OnPreparationPurchase};

    // Billing's answer overwrites the saved flags in both directions: a saved true turns false if
    // the product is not reported as purchased.
    Saved().NoADS = BillingManager::IsProductPurchased(Products::SKU_NOADS);
    Saved().AutoCollected = BillingManager::IsProductPurchased(Products::SKU_AUTO_COLLECT);
    if (GrantOwed()) SaveToDisk();
}

void OfferService::OpenOffer(BaseOffer& offer) {
    _currentOffer = offer;
    // Sent without Report, which would put the sku in the last argument too.
    ShopAnalytics::SendInfo(Show, offer.OfferIndex(), SkuOf(offer), "");
}

void OfferService::CloseOffer(BaseOffer& offer) {
    // Null means that the offer was closed already, so a repeated close reports nothing.
    if (!_currentOffer) return;

    _currentOffer = nullptr;
    Report(Close, offer);
}

void OfferService::OnPreparationPurchase(const ProductProperties&) {
    if (_currentOffer) Report(Click, *_currentOffer);
}

void OfferService::OnPurchaseSucceded(const ProductProperties& product) {
    // Kept locally because CloseOffer clears `_currentOffer`, while the offer is still needed for
    // the last report.
    const Ref<BaseOffer> offer = _currentOffer;
    if (offer) Report(Purchased, *offer);

    if (product == Products::SKU_NOADS) Saved().NoADS = true;
    if (product == Products::SKU_AUTO_COLLECT) Saved().AutoCollected = true;
    // Finds this purchase only if the ledger's own handler has recorded it first.
    GrantOwed();
    SaveToDisk();
    if (!offer) return;

    // Hiding the window closes the funnel. The reports count on a second summary after a purchase.
    _windowService.HideWindow(offer->UIId());
    _currentOffer = nullptr;
    Report(Close, *offer);
}

bool OfferService::GrantOwed() {
    bool granted = false;
    // Goes through all products, so a debt left by another purchase is paid as well.
    for (const Products product : EnumValues<Products>()) {
        if (const int owed = PurchaseLedger::TakeOwed(product); owed > 0) {
            GrantItems(product, owed);
            granted = true;
        }
    }
    return granted;
}

void OfferService::GrantItems(Products product, int purchases) {
    const auto add = [&](const std::string& item, int each) {
        // Three egg packs give 3 * 3 = 9 of the first egg and 3 of the second. Saturation keeps a
        // huge count from overflowing.
        _inventoryService.AddItem(item, SaturatingMultiply(each, purchases));
    };
    switch (product) {
        case Products::SKU_NOADS:
            Log::Info("HandleNoAdsPurchase");
            add("EggEpicGold", 2);
            break;
        case Products::SKU_AUTO_COLLECT:
            Log::Info("HandleAutoCollectPurchase");
            add(coinId, 1000);
            break;
        case Products::SKU_EGG_PACK:
            Log::Info("HandleEggPackPurchase");
            add("EggLegendaryDiamond", 3);
            add("EggPrismaticGold", 1);
            break;
        default: break;
    }
}

void OfferService::SaveToDisk() {
    _saveLoadService.SaveProgress();
    // TakeOwed deletes its counts without flushing, so this must follow every grant.
    PlayerPrefs::Save();
}

} // namespace Game::Scripts::Infrastructure::Service
