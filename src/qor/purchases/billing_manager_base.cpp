/*
 * Resolves product names and SKUs to catalogue rows, keeps one ownership flag per product in
 * PlayerPrefs, and passes store work to the single subscribed provider. Purchase starts the work
 * by raising the preparation event and calling the provider, whose answer comes back under the SKU
 * through PurchaseSucceded, PurchaseCancelled or PurchaseFailed. Where ownership changes, the flag
 * and the adverts are updated before the matching event is raised, so listeners read the new
 * state. The provider and the events live in one shared State, and a failed lookup yields the
 * Empty row, which IsEmpty recognises.
 */
#include "qor/purchases/billing_manager_base.h"

#include <functional>

#include "engine/core/format.h"
#include "engine/core/statics.h"
#include "engine/device/player_prefs.h"
#include "qor/core/ads_interop.h"
#include "qor/core/settings.h"
#include "qor/localization/languages.h"
#include "qor/purchases/purchase_log.h"

namespace Qor::IAP {
namespace {

constexpr std::string_view emptyName = ProductProperties::empty_product_name;

// One instance, reached through Static, serves the whole facade. The shared pointer keeps the
// provider alive until another replaces it.
struct State {
    std::shared_ptr<IIAPProvider> provider;
    SafeEvent<PurchaseCallback> preparation, succeeded, failed, canceled;
    SafeEvent<Action<>> failure, restorePreparation, storeInitialized;
    SafeEvent<Action<bool>> restoreResult;
};

// A row with a blank product name counts as empty too, because the name forms the key of the saved
// flag.
bool IsEmpty(const ProductProperties& row) {
    return row.product.empty() || row.product == emptyName;
}

// Walks the catalogue for the first row whose chosen field equals `value`, so of two rows with the
// same SKU the earlier one wins. The row is returned as a copy because the list being walked is a
// temporary.
ProductProperties FindRow(std::string ProductProperties::*field, const std::string& value) {
    for (const ProductProperties& row : BillingManagerBase::Products_SKU()) {
        if (row.*field == value) return row;
    }
    PurchaseLog.Error("Purchase {} failed - no identifier found", value);
    return ProductProperties::Empty();
}

// For SKU_ADMOB the key is BillingManager:Product:SKU_ADMOB. Renaming a product or changing the
// prefix would leave purchases saved under the old key unfound.
std::string GetProductPref(const std::string& product_name) {
    return BillingManagerBase::product_pref + product_name;
}

bool IsSaved(const std::string& product_name) {
    return PlayerPrefs::GetInt(GetProductPref(product_name)) == 1;
}

/// Flushes the store once `effects`, which switch adverts to match, have run: no file may hold the
/// purchase without them, or a run that ends between two writes would keep adverts on for good.
void SavePurchaseState(const std::string& product_name, bool purchased,
                       const std::function<void()>& effects) {
    PurchaseLog.Log("SavePurchaseState: {} - {}", product_name, Format::Bool(purchased));
    PlayerPrefs::SetInt(GetProductPref(product_name), purchased ? 1 : 0);
    effects();
    PlayerPrefs::Save();
}

std::string Describe(const IIAPProvider& provider) {
    return fmt::format("{} priority {}", TypeName(typeid(provider)), provider.priority());
}

} // namespace

SafeEvent<PurchaseCallback>& BillingManagerBase::OnPreparationPurchase() {
    return Static<State>().preparation;
}

SafeEvent<PurchaseCallback>& BillingManagerBase::OnPurchaseSucceded() {
    return Static<State>().succeeded;
}

SafeEvent<PurchaseCallback>& BillingManagerBase::OnPurchaseFailed() {
    return Static<State>().failed;
}

SafeEvent<Action<>>& BillingManagerBase::OnPurchaseFailure() {
    return Static<State>().failure;
}

SafeEvent<PurchaseCallback>& BillingManagerBase::OnPurchaseCanceled() {
    return Static<State>().canceled;
}

SafeEvent<Action<>>& BillingManagerBase::OnPreparationProductsRestore() {
    return Static<State>().restorePreparation;
}

SafeEvent<Action<bool>>& BillingManagerBase::OnResultProductsRestore() {
    return Static<State>().restoreResult;
}

SafeEvent<Action<>>& BillingManagerBase::OnStoreInitialized() {
    return Static<State>().storeInitialized;
}

std::vector<ProductProperties> BillingManagerBase::Products_SKU() {
    return QorSettings::settings().products_SKU();
}

ProductProperties BillingManagerBase::GetPropertyByName(const std::string& product_name) {
    // The name Empty is answered before the search, so asking for it is logged as a message and
    // not as a failed lookup.
    if (product_name != emptyName) return FindRow(&ProductProperties::product, product_name);
    PurchaseLog.Log("You trying find Empty product.");
    return ProductProperties::Empty();
}

ProductProperties BillingManagerBase::GetPropertyBySku(const std::string& sku_alias) {
    return FindRow(&ProductProperties::sku, sku_alias);
}

ProductProperties BillingManagerBase::GetProperty(const std::string& sku_alias) {
    return GetPropertyBySku(sku_alias);
}

// An unknown SKU gives NonConsumable, the type of the Empty row.
ProductType BillingManagerBase::GetProductType(const std::string& sku_alias) {
    return GetPropertyBySku(sku_alias).type;
}

void BillingManagerBase::Purchase(const std::string& product_name) {
    PurchaseLog.Log("Trying to purchase {}", product_name);
    const ProductProperties row = GetPropertyByName(product_name);
    if (IsEmpty(row)) {
        PurchaseLog.Error("Attempt to buy an empty product.");
        // For a name that the catalogue lacks, listeners receive the Empty row here, not the name
        // that was asked for.
        return PurchaseFailed(row);
    }
    if (!provider()) {
        PurchaseLog.Error("{} purchase failed because there are no purchasing providers.",
                          product_name);
        return PurchaseFailed(row);
    }

    PurchaseLog.Log("Purchase {}", row.ToString());
    // Listeners run before the provider is called, so even a provider that answered within its own
    // call could not report a result ahead of the preparation.
    OnPreparationPurchase().Invoke(row);
    provider()->OnPreparationPurchase(row);
}

void BillingManagerBase::RestoreProducts() {
    // Without a provider neither the preparation event nor a result is raised from here.
    if (!provider()) return;
    OnPreparationProductsRestore().Invoke();
    provider()->OnPreparationProductsRestore();
}

bool BillingManagerBase::IsProductPurchased(const std::string& product_name) {
    // The saved flag comes first, so an owned product is recognised even with no provider or
    // catalogue. Failing that, the provider is asked, and its yes is returned without being saved.
    bool purchased = IsSaved(product_name);
    // A platform without a store has no catalogue, and asking there is no mistake.
    if (!purchased && product_name != emptyName && provider() && !Products_SKU().empty()) {
        const ProductProperties row = GetPropertyByName(product_name);
        purchased = !IsEmpty(row) && provider()->IsProductPurchased(row);
    }
    PurchaseLog.Log("IsProductPurchased: {} - {}", GetProductPref(product_name),
                    Format::Bool(purchased));
    return purchased;
}

bool BillingManagerBase::IsSKUPurchased(const std::string& sku) {
    // An unknown SKU becomes the product name Empty. The provider is not asked about that name,
    // and PurchaseSucceded refuses empty rows and so never saves a flag for it.
    return IsProductPurchased(GetPropertyBySku(sku).product);
}

bool BillingManagerBase::IsPremiumPurchased() {
    return std::ranges::any_of(Products_SKU(), [](const ProductProperties& row) {
        return row.premium && IsProductPurchased(row.product);
    });
}

IAPProduct BillingManagerBase::GetProduct(const std::string& product_name) {
    const ProductProperties row = GetPropertyByName(product_name);
    if (IsEmpty(row)) {
        PurchaseLog.Error("GetProduct failed. Empty product have no metadata.");
    } else if (!provider()) {
        PurchaseLog.Error("GetProduct failed. {} are no purchasing providers.", product_name);
    } else if (std::optional<IAPProduct> product = provider()->GetProduct(row)) {
        return std::move(*product);
    }
    // Also reached when the provider itself returns no product. The currency and price text are
    // given explicitly, so the constructor does not take them from the null metadata.
    return {row, Json(), Money(), "USD", GetEmptyPricePlug()};
}

std::string BillingManagerBase::GetLocalizedPrice(const std::string& product_name) {
    const ProductProperties row = GetPropertyByName(product_name);
    std::string price;
    if (IsEmpty(row)) {
        PurchaseLog.Error("GetLocalizedPrice failed. Empty product have no price.");
    } else if (!provider()) {
        PurchaseLog.Error("GetLocalizedPrice failed. {} are no purchasing providers.",
                          product_name);
    } else {
        price = provider()->GetLocalizedPrice(row.sku);
    }
    // An empty price can come from an unknown product, an absent provider or a store without a
    // price, and all three end as the plug, for instance Buy.
    return price.empty() ? GetEmptyPricePlug() : price;
}

std::string BillingManagerBase::GetEmptyPricePlug() {
    switch (Languages::GetLanguage()) {
        case Language::Russian: return "Купить";
        case Language::Spanish: return "Comprar";
        default: return "Buy";
    }
}

bool BillingManagerBase::TrySubscribeProvaider(std::shared_ptr<IIAPProvider> new_provider) {
    if (!new_provider) return false;
    // Equal priorities let the newcomer in: with a current provider at 5, a new one at 5 replaces
    // it and one at 4 is refused.
    if (provider() && new_provider->priority() < provider()->priority()) {
        PurchaseLog.Log("TrySubscribeProvaider: Skip {}", Describe(*new_provider));
        return false;
    }
    if (provider()) PurchaseLog.Log("TrySubscribeProvaider: Remove {}", Describe(*provider()));
    // Both descriptions are logged before the move below, which replaces the old provider and
    // leaves `new_provider` null.
    PurchaseLog.Log("TrySubscribeProvaider: New {}", Describe(*new_provider));
    Static<State>().provider = std::move(new_provider);
    return true;
}

void BillingManagerBase::PurchaseSucceded(const std::string& sku) {
    PurchaseLog.Log("purchaseSuccededEvent: '{}'", sku);
    const ProductProperties row = GetPropertyBySku(sku);
    // A subscription or non-consumable reported again while its flag is set stops here, so a
    // repeated or restored purchase raises no second event. A consumable passes each time, even
    // with its flag still set.
    if (IsEmpty(row) || (row.type != ProductType::Consumable && IsSaved(row.product))) return;

    // The callback runs before SavePurchaseState returns, which is why it may capture `row` by
    // reference.
    SavePurchaseState(row.product, true, [&] {
        if (row.ads_related) AdsInterop::SetEnabledAds(AdsInterop::minimumAds());
    });
    OnPurchaseSucceded().Invoke(row);
}

void BillingManagerBase::PurchaseCancelled(const std::string& sku) {
    const ProductProperties row = GetPropertyBySku(sku);
    if (IsEmpty(row)) return;
    PurchaseLog.Log("purchaseCanceledEvent: '{}'", row.product);
    // Only a saved purchase can be withdrawn, so a second cancellation of the same product changes
    // nothing and raises no event.
    if (!IsSaved(row.product)) return;

    PurchaseLog.Log("purchaseCancellation: '{}' was removed", row.product);
    SavePurchaseState(row.product, false, [&] {
        // The flag is already 0 when this runs. Adverts return only if this product removed them
        // and no other owned product still does.
        if (!row.ads_related || !ShouldCancelAdmob(row.product)) return;
        PurchaseLog.Log("purchaseCancellation: '{}' was enable ads", row.product);
        AdsInterop::SetEnabledAds(AdsInterop::supportedAds());
    });
    OnPurchaseCanceled().Invoke(row);
}

void BillingManagerBase::PurchaseFailed(const std::string& sku) {
    // An unknown SKU is logged by the lookup but raises no failure event, unlike an unknown name
    // given to Purchase.
    if (const ProductProperties row = GetPropertyBySku(sku); !IsEmpty(row)) PurchaseFailed(row);
}

void BillingManagerBase::ResultProductsRestore(bool success) {
    PurchaseLog.Log(
        "RestorePurchases continuing: {}. If no further messages, no purchases "
        "available to restore.",
        Format::Bool(success));
    OnResultProductsRestore().Invoke(success);
}

void BillingManagerBase::StoreInitialized() {
    OnStoreInitialized().Invoke();
}

void BillingManagerBase::RemoveAdsIfPurchased() {
    const auto isOwned = [](const ProductProperties& row) {
        // Reads just the saved flags and not the provider, so the answer does not depend on a
        // store having subscribed.
        return row.ads_related && IsSaved(row.product);
    };
    if (std::ranges::any_of(Products_SKU(), isOwned))
        AdsInterop::SetEnabledAds(AdsInterop::minimumAds());
}

IIAPProvider* BillingManagerBase::provider() {
    return Static<State>().provider.get();
}

void BillingManagerBase::PurchaseFailed(const ProductProperties& prop) {
    OnPurchaseFailed().Invoke(prop);
    OnPurchaseFailure().Invoke();
}

bool BillingManagerBase::ShouldCancelAdmob(const std::string& product_name) {
    // If products A and B both remove adverts and A is withdrawn while B is owned, B matches and
    // the result is false, so adverts stay off. The withdrawn product is left out by name, and the
    // others may count as owned through the provider as well as through their flags.
    return std::ranges::none_of(Products_SKU(), [&](const ProductProperties& other) {
        return other.ads_related && other.product != product_name &&
               IsProductPurchased(other.product);
    });
}

} // namespace Qor::IAP
