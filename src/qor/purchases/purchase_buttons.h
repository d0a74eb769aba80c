#pragma once

#include "engine/ui/text/text.h"
#include "qor/core/ad_type_flags.h"
#include "qor/gui/click_handlers.h"
#include "qor/purchases/product_properties.h"

namespace Qor::IAP {

/// Buys one product, and hides while that is owned.
class InAppPurchaseButton : public PointerClickHandler {
public:
    std::string nameProduct{ProductProperties::admob_product_name};
    bool disableOnOffAds = false; ///< Also hides once adverts are removed.
    Ref<Text> priceText;
    CLASS_FIELDS(InAppPurchaseButton, PointerClickHandler, nameProduct, disableOnOffAds, priceText);

    void SetProduct(std::string productName);
    void RefreshPrice();
    void RefreshProductState();
    void Click(const PointerEventData& event) override;

    Event<> onPurchaseComplete;
    Event<> onPurchaseFailed;

protected:
    void OnEnable() override { RefreshPrice(); }
    void Start() override;

private:
    /// A handler that refreshes the state for this button's product, and then raises `event`.
    Action<const ProductProperties&> Handler(const Event<>* event);
    void OnEnabledAdsChanged(AdTypeFlags);
};

/// Shows a product's price in the text on its object.
class IAPPriceText : public Component {
public:
    std::string product;
    std::string defaultValue; ///< The text's own, unless given.
    CLASS_FIELDS(IAPPriceText, Component, product, defaultValue);

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    Ref<Text> _field;
};

/// Buys the removal of adverts, and shows only while there are any to remove.
class PurchaseAdsButton : public PointerClickBase {
public:
    CLASS_FIELDS(PurchaseAdsButton, PointerClickBase);

    void Click(const PointerEventData&) override;

protected:
    void Start() override;

private:
    void Refresh(AdTypeFlags);
};

} // namespace Qor::IAP
