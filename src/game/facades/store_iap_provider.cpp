/*
 * Connects the store to the framework's billing. `InitProvider` registers the provider and starts
 * the store with the products from the settings. Once `OnInitialized` has set the flag, queries,
 * purchases and restores get through; before that they fail or give none. Outcomes go back through
 * calls such as `PurchaseSucceded`, `PurchaseFailed` and `PurchaseCancelled`. A consumable with a
 * transaction passes through `ReportPaid`, which marks the transaction in the player prefs, so
 * that it pays once however often it is reported.
 */
#include "game/facades/store_iap_provider.h"

#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "qor/core/awake_static.h"
#include "qor/core/json_text.h"
#include "qor/core/next_frame_call.h"
#include "qor/core/settings.h"
#include "qor/purchases/attribution_provider.h"
#include "qor/purchases/billing_manager_base.h"
#include "qor/purchases/purchase_log.h"

namespace Qor::IAP {
namespace {

std::string NotFound(const std::string& sku) {
    return fmt::format("Product with Id[{}] is not found in the store.", sku);
}

/// Set once a consumable's transaction has been reported. It lives in the same file as what the
/// purchase brings, since the store tells again of every transaction that it has not settled.
std::string PaidKey(const std::string& transactionId) {
    // Transaction "T1" gives "StoreIAPProvider:Paid:T1". The prefix is part of the saved data:
    // with another one, marked transactions would look new and pay again when reported.
    return "StoreIAPProvider:Paid:" + transactionId;
}

} // namespace

void StoreIAPProvider::InitProvider() {
    AwakeStatic::Done(typeid(StoreIAPProvider));
    IStore& store = IStore::Require();
    const auto provider = std::make_shared<StoreIAPProvider>(store);
    // When the provider is turned down, the store is not started.
    if (!TryInit(provider)) return;
    if (Application::IsEditor()) store.UseDeveloperMode();

    std::vector<ProductDefinition> products;
    for (const ProductProperties& row : QorSettings::settings().products_SKU()) {
        PurchaseLog.Log("Initialize product {} as {}", row.sku, row.type);
        // The cast goes by number, so `ProductType` and `StoreProductType` must keep the same
        // values for the same kinds.
        products.push_back({row.sku, static_cast<StoreProductType>(row.type)});
    }
    store.Initialize(std::move(products), provider);
}

void StoreIAPProvider::OnInitialized() {
    DebugLog("The store is initialized.");
    // Has to precede the loop: `Find` gives none until the flag is set, and every product would
    // then be cancelled, even one with a receipt.
    _initialized = true;
    for (const ProductProperties& row : QorSettings::settings().products_SKU()) {
        const std::optional<StoreProduct> product = Find(row.sku);
        // A product that the store does not know, or that has no receipt, is reported as
        // cancelled; one with a receipt is left alone here.
        if (!product || !product->HasReceipt()) PurchaseCancelled(row.sku);
    }
    StoreInitialized();
}

// Just logs the reason. `_initialized` is not set here, so requests go on being refused after a
// failed start.
void StoreIAPProvider::OnInitializeFailed(StoreStartFailure reason, const std::string& message) {
    switch (reason) {
        case StoreStartFailure::BillingDisabled:
            DebugLog("Store initialization failed: billing is disabled.", true);
            break;
        case StoreStartFailure::NoProductsAvailable:
            DebugLog("No products available for purchase!");
            break;
        case StoreStartFailure::AppNotKnown:
            DebugLog("Store initialization failed: is the app uploaded to the store console?",
                     true);
            break;
    }
    if (!message.empty()) DebugLog(message, true);
}

PurchaseProcessing StoreIAPProvider::ProcessPurchase(const StoreProduct& product, bool isRestored) {
    // Restored purchases are reported too; for a consumable, the saved mark keeps a repeat from
    // paying again.
    ReportPaid(product);
    // A restored purchase was attributed when it was made.
    if (!isRestored)
        NextFrameCall::Add([product] { AttributionProvider::OnProcessPurchase(product); });
    return PurchaseProcessing::Complete;
}

void StoreIAPProvider::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    // A duplicate counts as paid and not as a failure. `ReportPaid` still drops a consumable whose
    // transaction is already marked.
    if (reason == PurchaseFailure::DuplicateTransaction) return ReportPaid(product);

    PurchaseLog.Error("Purchase the product with Id[{}] failed: {}", product.id, reason);
    const std::optional<StoreError> error = _store.LastError();
    // The debug setting governs just these details; the failure itself is reported either way.
    if (error && QorSettings::settings().billing_manager_debug) {
        DebugLog("Store specific error code: " + error->code);
        if (error->description)
            DebugLog("Purchase failure description message: " + *error->description);
    }
    PurchaseFailed(product.id);
}

bool StoreIAPProvider::IsProductPurchased(const ProductProperties& prop) {
    const std::optional<StoreProduct> product = Find(prop.sku);
    if (!product || !product->HasReceipt()) return false;
    // This query has an effect: a product with a receipt is reported as paid again at each call.
    // For a consumable with a transaction the mark stops the repeat, while other products reach
    // `PurchaseSucceded` each time.
    ReportPaid(*product);
    return true;
}

void StoreIAPProvider::OnPreparationPurchase(const ProductProperties& prop) {
    if (!CheckInitialized()) return PurchaseFailed(prop.sku);

    DebugLog("Trying to purchase " + prop.product);
    // Asks the store directly instead of through `Find`, which would log a missing product in the
    // editor as well.
    const std::optional<StoreProduct> product = _store.FindProduct(prop.sku);
    if (!product) {
        if (!Application::IsEditor()) DebugLog(NotFound(prop.sku), true);
        return PurchaseFailed(prop.sku);
    }
    // A receipt settles the matter for a product that is not consumable, and no new purchase is
    // started. A consumable goes on to the store even with a receipt.
    if (prop.type != ProductType::Consumable && product->HasReceipt())
        return PurchaseSucceded(prop.sku);

    PurchaseLog.Log("Purchasing product with Id[{}] started...", prop.sku);
    // The outcome arrives later, through `ProcessPurchase` or `OnPurchaseFailed`.
    _store.StartPurchase(prop.sku);
}

void StoreIAPProvider::OnPreparationProductsRestore() {
    if (!CheckInitialized()) return ResultProductsRestore(false);
    // The Android store has reported what is owned already, when it started.
    if (Application::Platform() == Platform::Android) return ResultProductsRestore(true);
    // Where neither Android nor iOS is the platform, nothing is asked of the store: the editor
    // reports success, the rest failure.
    if (Application::Platform() != Platform::iOS)
        return ResultProductsRestore(Application::IsEditor());

    DebugLog("Restore Transactions started ...");
    _store.RestoreTransactions([](bool success, const std::optional<std::string>& message) {
        if (message) PurchaseLog.Warning("{}", *message);
        ResultProductsRestore(success);
    });
}

std::optional<IAPProduct> StoreIAPProvider::GetProduct(const ProductProperties& prop) {
    if (!CheckInitialized()) return std::nullopt;
    const std::optional<StoreProduct> found = _store.FindProduct(prop.sku);
    // A product without metadata is treated like an unknown one, since the price and texts below
    // are read from it.
    if (!found || !found->metadata) {
        PurchaseLog.Error("Product with Id [{}] not registered in store.", prop.sku);
        return std::nullopt;
    }

    const ProductMetadata& metadata = *found->metadata;
    const bool isIos = Application::Platform() == Platform::iOS;
    // On iOS the store gives the details as a separate text; elsewhere they come with the
    // metadata. A missing text becomes an empty string.
    const std::string json =
        (isIos ? _store.ProductDetailsJson(prop.sku) : metadata.androidJson).value_or("");
    IAPProduct product(prop, Utils::DecodeObject(json), metadata.localizedPrice,
                       metadata.isoCurrencyCode, metadata.localizedPriceString,
                       metadata.localizedTitle, metadata.localizedDescription);
    product.receipt = found->receipt;
    product.transactionID = found->transactionId;
    product.origin_json = json;
    return product;
}

std::optional<SubscriptionInfo> StoreIAPProvider::GetSubscriptionInfo(const std::string& sku) {
    const std::optional<StoreProduct> product = Find(sku);
    if (!product) return std::nullopt;
    // The receipt is tested before the type, so a consumable without one is logged as not
    // subscribed and not as the wrong type.
    if (!product->HasReceipt()) {
        PurchaseLog.Log("Product with Id[{}] have a not subscribe", sku);
        return std::nullopt;
    }
    if (product->type != StoreProductType::Subscription) {
        PurchaseLog.Log("Product with Id[{}] is not a subscription product", sku);
        return std::nullopt;
    }
    return _store.GetSubscriptionInfo(*product,
                                      _store.IntroductoryPriceJson(product->storeSpecificId));
}

std::optional<ProductMetadata> StoreIAPProvider::GetProductMetadata(const std::string& sku) {
    const std::optional<StoreProduct> product = Find(sku);
    return product ? product->metadata : std::nullopt;
}

std::string StoreIAPProvider::GetLocalizedPrice(const std::string& sku) {
    // Without metadata, the field of a default `ProductMetadata` is returned. Title and
    // description work the same way.
    return GetProductMetadata(sku).value_or(ProductMetadata()).localizedPriceString;
}

std::string StoreIAPProvider::GetLocalizedTitle(const std::string& sku) {
    return GetProductMetadata(sku).value_or(ProductMetadata()).localizedTitle;
}

std::string StoreIAPProvider::GetLocalizedDescription(const std::string& sku) {
    return GetProductMetadata(sku).value_or(ProductMetadata()).localizedDescription;
}

bool StoreIAPProvider::CheckInitialized() const {
    if (_initialized) return true;
    PurchaseLog.Warning("The store is not initialized yet.");
    return false;
}

std::optional<StoreProduct> StoreIAPProvider::Find(const std::string& sku) const {
    // A store that has not started and an unknown SKU both give none; the log tells them apart.
    if (!CheckInitialized()) return std::nullopt;
    std::optional<StoreProduct> product = _store.FindProduct(sku);
    if (!product) DebugLog(NotFound(sku), true);
    return product;
}

void StoreIAPProvider::ReportPaid(const StoreProduct& product) {
    // These are passed on at once and without a mark: a product that is not consumable may be
    // reported repeatedly, and a consumable without a transaction id has nothing to build a key
    // from.
    if (product.type != StoreProductType::Consumable || product.transactionId.empty())
        return PurchaseSucceded(product.id);

    // On the main thread, so that the mark and the items owed reach the disk in the same save: a
    // run that ends before the store settles must neither lose the purchase nor pay it twice.
    NextFrameCall::Add([product] {
        const std::string key = PaidKey(product.transactionId);
        // Tested inside the deferred call and not before it is queued: if "T1" is reported twice
        // in one frame, two calls are queued, and the second finds the mark that the first has
        // set.
        if (PlayerPrefs::HasKey(key)) return;
        PlayerPrefs::SetInt(key, 1);
        // The call is qualified because the lambda holds a copy of the product and not the
        // provider.
        BillingManagerBase::PurchaseSucceded(product.id);
    });
}

} // namespace Qor::IAP
