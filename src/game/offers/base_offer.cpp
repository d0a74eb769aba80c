/*
 * Connects an offer window to the offer service and its button to billing. Show and Hide inform
 * the service before the base window acts.
 */
#include "game/offers/base_offer.h"

#include "game/offers/offer_service.h"

namespace Game::Scripts::UI::Overlay {

void BaseOffer::Construct(IOfferService& offerService) {
    _offerService = offerService;
}

void BaseOffer::Show() {
    _offerService->OpenOffer(*this);
    BaseWindow::Show();
}

void BaseOffer::Hide() {
    _offerService->CloseOffer(*this);
    BaseWindow::Hide();
}

void BaseOffer::Awake() {
    BaseWindow::Awake();
    SendAnalytics = true;
}

void BaseOffer::Start() {
    for (const Ref<LocalizedPriceText>& text : priceText) text->SetPrice(products);
    // The button is optional, and a click buys the same product that the price texts show.
    if (purchaseButton) purchaseButton->onClick += {this, &BaseOffer::Click};
}

void BaseOffer::Click() {
    BillingManager::Purchase(products);
}

} // namespace Game::Scripts::UI::Overlay
