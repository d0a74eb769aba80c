/*
 * Declares what the offer windows share. The product, cohort, button and price texts are class
 * fields, while the offer service is handed in through Construct and must be there before the
 * first Show or Hide, which call it unconditionally.
 */
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/facades/billing_manager.h"
#include "game/offers/localized_price_text.h"
#include "game/windows/base_window.h"

namespace Game::Scripts::Infrastructure::Service {
// Only declared, because offer_service.h includes this header.
class IOfferService;
}

namespace Game::Scripts::UI::Overlay {

/// An overlay that sells one product.
class BaseOffer : public BaseWindow {
public:
    CLASS_FIELDS(BaseOffer, BaseWindow, products, offerIndex, purchaseButton, priceText);

    void Construct(IOfferService& offerService);

    IAP::Products Products() const { return products; }
    /// The cohort that the shop's analytics report.
    int OfferIndex() const { return offerIndex; }

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void Start() override;
    void Click();

    IAP::Products products{};
    int offerIndex = 0;
    Ref<Button> purchaseButton;
    std::vector<Ref<LocalizedPriceText>> priceText;
    Ref<IOfferService> _offerService;
};

} // namespace Game::Scripts::UI::Overlay
