#pragma once

#include <map>

#include "engine/core/ref.h"
#include "sdk/local/store_account.h"
#include "sdk/local/store_listings.h"

namespace Sdk {

class StoreDialog;

/// Stands in for the app store, and charges nothing. It answers on the `ServiceThread`. Started
/// without a network it waits for one, as a real store does, and then starts as at any other time.
class LocalStore final : public Object, public IStore {
public:
    /// Marks this frame's deliveries as done. It runs at the end of the frame, when the game has
    /// saved them, so that a crash in between has a purchase delivered again rather than lost.
    void SettleDeliveries();

    void UseDeveloperMode() override { _developerMode = true; }
    void Initialize(std::vector<ProductDefinition> products,
                    std::shared_ptr<IStoreListener> listener) override;
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void StartPurchase(const std::string& id) override;
    std::optional<StoreError> LastError() const override { return _lastError; }
    SubscriptionInfo GetSubscriptionInfo(
        const StoreProduct& product,
        std::optional<std::string> introductoryPriceJson) const override;
    void RestoreTransactions(RestoreCompletion completion) override;
    std::optional<std::string> ProductDetailsJson(const std::string& id) const override;
    std::optional<std::string> IntroductoryPriceJson(const std::string& id) const override;

private:
    struct Offered {
        ProductDefinition definition;
        StoreListing listing;
    };

    void FailToStart(StoreStartFailure reason, std::string message = {});
    /// Reaches the store's server, and tells what is due; offline, it tries again a second later.
    void Connect();
    void OpenAccount();
    void OnAnswered(const std::string& id, bool buy);
    void Fail(const std::string& id, PurchaseFailure reason, std::string description);
    void Deliver(const StoreTransaction& transaction, bool isRestored, double delay = 0,
                 bool twice = false);
    /// On the `ServiceThread`: the listener learns of a payment, first as a duplicate if `twice`.
    void Tell(const StoreProduct& product, bool isRestored, bool twice = false);

    bool IsConsumable(const std::string& id) const;
    StoreProduct Describe(const std::string& id, const StoreTransaction* transaction) const;

    std::shared_ptr<IStoreListener> _listener;
    std::map<std::string, Offered> _products;
    StoreAccount _account;
    std::vector<std::string> _delivered; ///< Transaction ids, until they are settled.
    std::optional<StoreError> _lastError;
    Ref<StoreDialog> _dialog;
    bool _developerMode = false;
    bool _started = false; ///< Until then it knows no product, as a real one has none to give.
    bool _waitsForNetwork = false;
};

} // namespace Sdk
