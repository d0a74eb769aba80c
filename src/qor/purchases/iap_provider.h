#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "qor/purchases/iap_product.h"
#include "sdk/store.h"

namespace Qor::IAP {

/// The purchase facade's way to a store. It is called on the main thread.
class IIAPProvider {
public:
    virtual ~IIAPProvider() = default;

    /// Of two providers, the higher serves.
    virtual std::uint8_t priority() const = 0;
    virtual bool IsProductPurchased(const ProductProperties& prop) = 0;
    virtual void OnPreparationPurchase(const ProductProperties& prop) = 0;
    virtual void OnPreparationProductsRestore() = 0;

    virtual std::optional<IAPProduct> GetProduct(const ProductProperties& prop) = 0;
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& sku) = 0;
    virtual std::optional<ProductMetadata> GetProductMetadata(const std::string& sku) = 0;
    /// These are empty when the store cannot tell.
    virtual std::string GetLocalizedPrice(const std::string& sku) = 0;
    virtual std::string GetLocalizedTitle(const std::string& sku) = 0;
    virtual std::string GetLocalizedDescription(const std::string& sku) = 0;
};

/// Gives a provider the means to answer from any thread: each result reaches the facade on the
/// main thread, in the next frame.
class IAPProviderBase : public IIAPProvider {
public:
    /// Offers the provider to the facade, at once and on the main thread. False when it is refused.
    static bool TryInit(std::shared_ptr<IIAPProvider> provider);

    static void PurchaseSucceded(const std::string& sku);
    static void PurchaseCancelled(const std::string& sku);
    static void PurchaseFailed(const std::string& sku);
    static void ResultProductsRestore(bool success);
    /// Once the store has started, after the withdrawals of what it no longer holds.
    static void StoreInitialized();
    static void DebugLog(std::string_view s, bool error = false);
};

} // namespace Qor::IAP
