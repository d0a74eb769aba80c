#include "qor/purchases/billing_manager_base.h"

#include "engine/core/statics.h"
#include "engine/device/player_prefs.h"
#include "qor/core/settings.h"

namespace Qor::IAP {
namespace {

struct BillingEvents {
    SafeEvent<PurchaseCallback> preparation, succeeded, failed;
};

ProductProperties FindRow(std::string ProductProperties::*field, const std::string& value) {
    for (const ProductProperties& row : QorSettings::settings().products_SKU()) {
        if (row.*field == value) return row;
    }
    return ProductProperties::Empty();
}

} // namespace

SafeEvent<PurchaseCallback>& BillingManagerBase::OnPreparationPurchase() {
    return Static<BillingEvents>().preparation;
}

SafeEvent<PurchaseCallback>& BillingManagerBase::OnPurchaseSucceded() {
    return Static<BillingEvents>().succeeded;
}

SafeEvent<PurchaseCallback>& BillingManagerBase::OnPurchaseFailed() {
    return Static<BillingEvents>().failed;
}

ProductProperties BillingManagerBase::GetPropertyByName(const std::string& product_name) {
    return FindRow(&ProductProperties::product, product_name);
}

ProductProperties BillingManagerBase::GetPropertyBySku(const std::string& sku_alias) {
    return FindRow(&ProductProperties::sku, sku_alias);
}

bool BillingManagerBase::IsProductPurchased(const std::string& product_name) {
    return PlayerPrefs::GetInt(product_pref + product_name) == 1;
}

IAPProduct BillingManagerBase::GetProduct(const std::string&) {
    return {};
}

} // namespace Qor::IAP
