#include "game/offers/localized_price_text.h"

namespace Game::Scripts::UI::Overlay {

void LocalizedPriceText::SetPrice(Products products) {
    const IAPProduct product = BillingManager::GetProduct(EnumName(products));
    const double amount = product.localizedPrice.ToDouble() * multiple;
    price->SetText(fmt::format("{} {}", amount, product.isoCurrencyCode()));
}

} // namespace Game::Scripts::UI::Overlay
