#pragma once

#include <string>
#include <vector>

#include "qor/core/safe_event.h"
#include "qor/purchases/iap_provider.h"

namespace Qor::IAP {

using PurchaseCallback = Action<const ProductProperties&>;

/// Sells the products of the settings' catalogue, remembers which are owned, and switches adverts
/// off and on to match. Main thread only.
class BillingManagerBase {
public:
    static constexpr const char* product_pref = "BillingManager:Product:";

    /// A purchase is about to be handed to the store.
    static SafeEvent<PurchaseCallback>& OnPreparationPurchase();
    /// A purchase was newly saved; for a consumable, every time.
    static SafeEvent<PurchaseCallback>& OnPurchaseSucceded();
    /// A failure raises both, in this order.
    static SafeEvent<PurchaseCallback>& OnPurchaseFailed();
    static SafeEvent<Action<>>& OnPurchaseFailure();
    /// A saved purchase was withdrawn: refunded, expired or used up.
    static SafeEvent<PurchaseCallback>& OnPurchaseCanceled();
    static SafeEvent<Action<>>& OnPreparationProductsRestore();
    static SafeEvent<Action<bool>>& OnResultProductsRestore();
    /// The store has started: prices are known, and what is owned has been told. A store that
    /// waits for a network starts late, so what shows a price refreshes it then.
    static SafeEvent<Action<>>& OnStoreInitialized();

    static std::vector<ProductProperties> Products_SKU();
    /// The empty row, and an error in the log, when the catalogue has no such product.
    static ProductProperties GetPropertyByName(const std::string& product_name);
    static ProductProperties GetPropertyBySku(const std::string& sku_alias);
    static ProductProperties GetProperty(const std::string& sku_alias);
    static ProductType GetProductType(const std::string& sku_alias);

    /// The outcome comes as an event.
    static void Purchase(const std::string& product_name);
    /// What is restored comes as ordinary successes.
    static void RestoreProducts();

    static bool IsProductPurchased(const std::string& product_name);
    static bool IsSKUPurchased(const std::string& sku);
    static bool IsPremiumPurchased();

    /// A placeholder without metadata when the store does not know the product.
    static IAPProduct GetProduct(const std::string& product_name);
    /// The price plug when the store has no price.
    static std::string GetLocalizedPrice(const std::string& product_name);
    static std::string GetEmptyPricePlug();

    /// Replaces the provider, unless that has a higher priority.
    static bool TrySubscribeProvaider(std::shared_ptr<IIAPProvider> new_provider);

    /// The provider's results.
    static void PurchaseSucceded(const std::string& sku);
    static void PurchaseCancelled(const std::string& sku);
    static void PurchaseFailed(const std::string& sku);
    static void ResultProductsRestore(bool success);
    static void StoreInitialized();

    /// At the start, before adverts are set up: an owned product that removes them has them off,
    /// whatever the saved advert kinds say.
    static void RemoveAdsIfPurchased();

protected:
    /// Null until one has subscribed.
    static IIAPProvider* provider();

private:
    static void PurchaseFailed(const ProductProperties& prop);
    static bool ShouldCancelAdmob(const std::string& product_name);
};

} // namespace Qor::IAP
