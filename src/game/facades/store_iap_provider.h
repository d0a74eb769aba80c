#pragma once

#include <atomic>

#include "qor/purchases/iap_provider.h"

namespace Qor::IAP {

/// Connects the purchase facade to the app store. At each start it withdraws the purchases whose
/// receipts are gone. It validates no receipt.
class StoreIAPProvider final : public IAPProviderBase, public IStoreListener {
public:
    static void InitProvider();

    explicit StoreIAPProvider(IStore& store) : _store(store) {}

    std::uint8_t priority() const override { return 10; }
    bool IsProductPurchased(const ProductProperties& prop) override;
    void OnPreparationPurchase(const ProductProperties& prop) override;
    void OnPreparationProductsRestore() override;
    std::optional<IAPProduct> GetProduct(const ProductProperties& prop) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& sku) override;
    std::optional<ProductMetadata> GetProductMetadata(const std::string& sku) override;
    std::string GetLocalizedPrice(const std::string& sku) override;
    std::string GetLocalizedTitle(const std::string& sku) override;
    std::string GetLocalizedDescription(const std::string& sku) override;

    void OnInitialized() override;
    void OnInitializeFailed(StoreStartFailure reason, const std::string& message) override;
    PurchaseProcessing ProcessPurchase(const StoreProduct& product, bool isRestored) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;

private:
    /// These two log why they answer no.
    bool CheckInitialized() const;
    std::optional<StoreProduct> Find(const std::string& sku) const;
    /// A consumable is handed out at every success, so each of its transactions counts only once,
    /// in this run and in every later one.
    void ReportPaid(const StoreProduct& product);

    IStore& _store;
    std::atomic<bool> _initialized = false;
};

} // namespace Qor::IAP
