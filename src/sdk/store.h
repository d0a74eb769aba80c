#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/money.h"
#include "sdk/service.h"

namespace Sdk {

NAMED_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM(StoreStartFailure, BillingDisabled, NoProductsAvailable, AppNotKnown);
NAMED_ENUM(PurchaseFailure, StoreUnavailable, AlreadyInProgress, ProductUnavailable, UserCancelled,
           PaymentDeclined, DuplicateTransaction);

/// A purchase that is left `Pending` is delivered again at the next start.
enum class PurchaseProcessing { Complete, Pending };

struct ProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

/// What the store's listing says of a product, in the player's currency.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    Money localizedPrice;
    std::optional<std::string> androidJson; ///< The Android store's own record; none elsewhere.
};

/// What the store knows of a product at one moment.
struct StoreProduct : ProductDefinition {
    std::string storeSpecificId;
    std::optional<ProductMetadata> metadata;
    std::string transactionId;
    std::string receipt; ///< JSON with a "Payload"; empty while the product is not owned.

    bool HasReceipt() const { return !receipt.empty(); }
};

struct SubscriptionInfo {
    std::string productId;
    std::int64_t purchaseTime = 0; ///< In Unix seconds.
    std::optional<std::string> introductoryPriceJson;
};

struct StoreError {
    std::string code;
    std::optional<std::string> description;
};

/// The store's answers, which may come on any thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreStartFailure reason, const std::string& message) = 0;
    /// A purchase was paid for, in this run or an earlier one, or is being restored. A restored
    /// one has been settled before: it is told again to a new installation, or when asked to.
    virtual PurchaseProcessing ProcessPurchase(const StoreProduct& product, bool isRestored) = 0;
    /// For `DuplicateTransaction`, the product carries the transaction that has been paid already.
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
};

/// The app store's in-app purchases. Call it on the main thread or from its listener.
class IStore : public Service<IStore> {
public:
    using RestoreCompletion = std::function<void(bool success, std::optional<std::string> message)>;

    /// Has the store show developers' details, for use in the editor.
    virtual void UseDeveloperMode() = 0;
    /// The listener hears once, either way. Without a network the store waits for one, and then
    /// starts as at any other time: a failure to start is for the whole run.
    virtual void Initialize(std::vector<ProductDefinition> products,
                            std::shared_ptr<IStoreListener> listener) = 0;

    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    virtual void StartPurchase(const std::string& id) = 0;
    /// Why the last purchase failed; none where the store keeps no history.
    virtual std::optional<StoreError> LastError() const = 0;
    virtual SubscriptionInfo GetSubscriptionInfo(
        const StoreProduct& product, std::optional<std::string> introductoryPriceJson) const = 0;

    /// These three are the iOS store's. The completion may come on any thread.
    virtual void RestoreTransactions(RestoreCompletion completion) = 0;
    virtual std::optional<std::string> ProductDetailsJson(const std::string& id) const = 0;
    virtual std::optional<std::string> IntroductoryPriceJson(
        const std::string& storeSpecificId) const = 0;
};

} // namespace Sdk
