#include "game/offers/localized_price_text.h"

#include <cmath>

#include "engine/core/format.h"

namespace Game::Scripts::UI::Overlay {

void LocalizedPriceText::SetPrice(Products products) {
    _products = products;
    // The store may start after this call, so the text is written now and again on that event.
    BillingManagerBase::OnStoreInitialized() += {this, &LocalizedPriceText::Refresh};
    Refresh();
}

void LocalizedPriceText::Refresh() {
    const std::optional<ProductMetadata> metadata = BillingManager::GetProductMetadata(_products);
    if (!metadata) return price->SetText(BillingManager::GetEmptyPricePlug());

    // Works in millionths: 4,990,000 with a multiple of 2 gives 9,980,000, written as 9.98.
    const Money amount{
        std::llround(static_cast<double>(metadata->localizedPrice.micros) * multiple)};
    price->SetText(Format::ForDevice(amount.ToString(0, 2)) + " " + metadata->isoCurrencyCode);
}

} // namespace Game::Scripts::UI::Overlay
