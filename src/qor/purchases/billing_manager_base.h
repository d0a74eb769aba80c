#pragma once

#include <string>

#include "qor/core/safe_event.h"
#include "qor/purchases/iap_product.h"
#include "qor/purchases/product_properties.h"

namespace Qor::IAP {

using PurchaseCallback = Action<const ProductProperties&>;

/// Sells the products of the settings' catalogue, and remembers which are owned.
class BillingManagerBase {
public:
    static constexpr const char* product_pref = "BillingManager:Product:";

    /// A purchase is about to be handed to the store.
    static SafeEvent<PurchaseCallback>& OnPreparationPurchase();
    /// A purchase was newly saved; for a consumable, every time.
    static SafeEvent<PurchaseCallback>& OnPurchaseSucceded();
    static SafeEvent<PurchaseCallback>& OnPurchaseFailed();

    /// The empty row when the catalogue has no such product.
    static ProductProperties GetPropertyByName(const std::string& product_name);
    static ProductProperties GetPropertyBySku(const std::string& sku_alias);
    static bool IsProductPurchased(const std::string& product_name);
    /// A placeholder without metadata when the store does not know the product.
    static IAPProduct GetProduct(const std::string& product_name);
};

} // namespace Qor::IAP
