/*
 * Relays a provider's results to BillingManagerBase by queuing each one as a NextFrameCall,
 * whereas TryInit and DebugLog act at once.
 */
#include "qor/purchases/iap_provider.h"

#include "qor/core/next_frame_call.h"
#include "qor/purchases/billing_manager_base.h"
#include "qor/purchases/purchase_log.h"

namespace Qor::IAP {

bool IAPProviderBase::TryInit(std::shared_ptr<IIAPProvider> provider) {
    NextFrameCall::CheckAgent();
    return BillingManagerBase::TrySubscribeProvaider(std::move(provider));
}

// The SKU is captured by value because the call runs after this function has returned, when the
// caller's string may be gone. The other results that carry a SKU do the same.
void IAPProviderBase::PurchaseSucceded(const std::string& sku) {
    NextFrameCall::Add([sku] { BillingManagerBase::PurchaseSucceded(sku); });
}

void IAPProviderBase::PurchaseCancelled(const std::string& sku) {
    NextFrameCall::Add([sku] { BillingManagerBase::PurchaseCancelled(sku); });
}

void IAPProviderBase::PurchaseFailed(const std::string& sku) {
    NextFrameCall::Add([sku] { BillingManagerBase::PurchaseFailed(sku); });
}

void IAPProviderBase::ResultProductsRestore(bool success) {
    NextFrameCall::Add([success] { BillingManagerBase::ResultProductsRestore(success); });
}

void IAPProviderBase::StoreInitialized() {
    NextFrameCall::Add([] { BillingManagerBase::StoreInitialized(); });
}

void IAPProviderBase::DebugLog(std::string_view s, bool error) {
    // The text is passed as an argument, so braces in a store's message are not read as format
    // fields.
    error ? PurchaseLog.Error("{}", s) : PurchaseLog.Log("{}", s);
}

} // namespace Qor::IAP
