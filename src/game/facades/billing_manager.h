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
    static bool IsProductPurchased(Products product) {
        return BillingManagerBase::IsProductPurchased(EnumName(product));
    }
};

} // namespace Qor::IAP
