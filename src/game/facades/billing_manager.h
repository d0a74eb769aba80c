#pragma once

#include "engine/core/enums.h"
#include "qor/purchases/billing_manager_base.h"

namespace Qor::IAP {

/// The names of the catalogue's rows.
NAMED_ENUM(Products, Empty, SKU_ADMOB, SKU_PREMIUM, SKU_EGG_PACK, SKU_AUTO_COLLECT, SKU_NOADS);

/// The framework's purchases, by the game's own product names.
class BillingManager : public BillingManagerBase {
public:
    static ProductProperties GetProperty(Products product) {
        return GetPropertyByName(EnumName(product));
    }
    static void Purchase(Products product) { BillingManagerBase::Purchase(EnumName(product)); }
    static bool IsProductPurchased(Products product) {
        return BillingManagerBase::IsProductPurchased(EnumName(product));
    }
    static IAPProduct GetProduct(Products product) {
        return BillingManagerBase::GetProduct(EnumName(product));
    }
    static AppleProductMetadata GetAppleProductInfo(Products product) {
        return GetProduct(product);
    }

    /// These give none while the store cannot tell.
    static std::optional<ProductMetadata> GetProductMetadata(Products product);
    /// Only what comes from the Android store.
    static std::optional<ProductMetadata> GetGoogleProductMetadata(Products product);
    static std::optional<SubscriptionInfo> GetSubscriptionInfo(Products product);
};

} // namespace Qor::IAP
