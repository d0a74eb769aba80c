#pragma once

#include "game/facades/billing_manager.h"
#include "qor/purchases/purchase_buttons.h"

namespace Qor::IAP {

/// The buy button by the game's own product names. A template that sets `productName` also has to
/// empty `nameProduct`.
class PurchaseButton : public InAppPurchaseButton {
public:
    CLASS_FIELDS(PurchaseButton, InAppPurchaseButton, _productName);

    Products product() const { return _productName; }
    using InAppPurchaseButton::SetProduct;
    void SetProduct(Products product) {
        _productName = product;
        nameProduct = EnumName(product);
    }

protected:
    void Awake() override {
        InAppPurchaseButton::Awake();
        if (nameProduct.empty()) nameProduct = EnumName(_productName);
    }

private:
    Products _productName = Products::SKU_ADMOB;
};

} // namespace Qor::IAP
