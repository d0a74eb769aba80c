/*
 * Hides its object if the product is owned, checking at Awake and again after a purchase reported
 * while enabled, whichever product that was.
 */
#include "game/offers/remove_after_purchase.h"

namespace Game::Scripts::UI::Overlay {

void RemoveAfterPurchase::OnEnable() {
    BillingManagerBase::OnPurchaseSucceded() += {this, &RemoveAfterPurchase::HandlePurchase};
}

void RemoveAfterPurchase::OnDisable() {
    BillingManagerBase::OnPurchaseSucceded() -= {this, &RemoveAfterPurchase::HandlePurchase};
}

void RemoveAfterPurchase::RemoveIfOwned() {
    if (BillingManager::IsProductPurchased(products)) GetGameObject().SetActive(false);
}

} // namespace Game::Scripts::UI::Overlay
