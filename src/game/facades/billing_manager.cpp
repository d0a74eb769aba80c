/*
 * Looks up store metadata and subscription details by the game's own product names. A query first
 * checks that a provider is set, then maps the name to its catalogue row and asks the provider
 * with the SKU of that row; a missing provider or an empty SKU gives none.
 */
#include "game/facades/billing_manager.h"

#include "qor/purchases/purchase_log.h"

namespace Qor::IAP {

std::optional<ProductMetadata> BillingManager::GetProductMetadata(Products product) {
    if (!provider()) {
        PurchaseLog.Error(
            "You are trying to get metadata of product[{}], but BillingManager is "
            "still not initialized.",
            product);
        return std::nullopt;
    }
    const std::string sku = GetProperty(product).sku;
    return sku.empty() ? std::nullopt : provider()->GetProductMetadata(sku);
}

std::optional<ProductMetadata> BillingManager::GetGoogleProductMetadata(Products product) {
    std::optional<ProductMetadata> metadata;
    // `metadata` is declared outside the call and filled from within, so it stays none when the
    // lookup does not finish.
    PurchaseLog.Try("GetGoogleProductMetadata", [&] { metadata = GetProductMetadata(product); });
    return metadata && metadata->androidJson ? metadata : std::nullopt;
}

std::optional<SubscriptionInfo> BillingManager::GetSubscriptionInfo(Products product) {
    const std::string attempt =
        fmt::format("You are trying to get Subscription Info of product[{}]", product);
    if (!provider()) {
        PurchaseLog.Error("{}, but BillingManager is still not initialized.", attempt);
        return std::nullopt;
    }

    const ProductProperties row = GetProperty(product);
    std::optional<SubscriptionInfo> info;
    // A row without SKU is logged as an ordinary message, a row of the wrong type as an error.
    if (row.sku.empty()) {
        PurchaseLog.Log("{} without SKU.", attempt);
    } else if (row.type != ProductType::Subscription) {
        PurchaseLog.Error("{}, but product is not subscription.", attempt);
    } else {
        PurchaseLog.Try(attempt, [&] { info = provider()->GetSubscriptionInfo(row.sku); });
    }
    return info;
}

} // namespace Qor::IAP
