/*
 * Plays an app store from listings in the game's resources and a saved account of transactions.
 * `Initialize` matches products with listings, opens the account and posts `Connect`, which waits
 * for a network, sets `_started` and tells the listener what is due. A purchase runs from
 * `StartPurchase` through the dialog to `OnAnswered`, and then by `Deliver` to `Tell`, which hands
 * it to the listener. What the listener completes gathers in `_delivered` until `SettleDeliveries`
 * records it in the account.
 */
#include "sdk/local/local_store.h"

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/resources.h"
#include "sdk/local/local_settings.h"
#include "sdk/local/screens.h"
#include "sdk/local/service_thread.h"

namespace Sdk {
namespace {

/// Set once this installation has been told of a transaction.
std::string SeenKey(const StoreTransaction& transaction) {
    return "LocalStore:Seen:" + transaction.id;
}

/// The Android store tells a new installation what the player owns; that of iOS has to be asked.
bool IsDueAtStart(const StoreTransaction& transaction) {
    // An undelivered transaction is due on any platform. A delivered one is due only on Android,
    // and only until `SettleDeliveries` sets its key, so this installation isn't told of it at
    // every start.
    return !transaction.delivered || (Application::Platform() == Platform::Android &&
                                      !PlayerPrefs::HasKey(SeenKey(transaction)));
}

} // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> products,
                            std::shared_ptr<IStoreListener> listener) {
    _listener = std::move(listener);
    const auto listings = Resources::Load<StoreListings>("Services/StoreListings");
    for (const ProductDefinition& product : products) {
        // A product without a listing is not put on sale. If the listings can't be loaded, none
        // is, and the start fails below.
        if (const StoreListing* listing = listings ? listings->Find(product.id) : nullptr)
            _products[product.id] = {product, *listing};
    }

    if (const auto reason = LocalSettings::Get().store.failStart) return FailToStart(*reason);
    if (_products.empty()) return FailToStart(StoreStartFailure::NoProductsAvailable);
    try {
        OpenAccount();
    } catch (const std::exception& error) {
        // Going on with an empty account would have the game withdraw all that the player owns.
        return FailToStart(StoreStartFailure::BillingDisabled,
                           fmt::format("store.json cannot be used: {}", error.what()));
    }
    ServiceThread::Post([this] { Connect(); });
}

void LocalStore::Connect() {
    if (!IsOnline()) {
        // Logged once, as the wait can last the whole run. Until it ends the listener hears
        // nothing, and the game answers as it does before any store has started.
        if (!std::exchange(_waitsForNetwork, true))
            Log::Info("[LocalStore] No internet connection: the store starts once there is one.");
        // Posting itself again, instead of sleeping, leaves the thread free for other posts during
        // the wait.
        return ServiceThread::Post([this] { Connect(); }, 1);
    }

    if (std::exchange(_waitsForNetwork, false))
        Log::Info("[LocalStore] The internet connection is back: the store starts.");
    // Set before the listener is called, so that it can already look up products from within
    // `OnInitialized`.
    _started = true;
    _listener->OnInitialized();
    for (const StoreTransaction& transaction : _account.transactions) {
        // The account may hold products that are no longer on offer. They must be skipped, as
        // `Describe` throws for an unknown id.
        if (_products.contains(transaction.product) && IsDueAtStart(transaction))
            Tell(Describe(transaction.product, &transaction), transaction.delivered);
    }
}

void LocalStore::FailToStart(StoreStartFailure reason, std::string message) {
    // Nothing stays on offer after a failed start, and `_started` is still false, so purchases
    // fail too.
    _products.clear();
    ServiceThread::Post(
        [this, reason, message] { _listener->OnInitializeFailed(reason, message); });
}

void LocalStore::OpenAccount() {
    _account = StoreAccount::Load();
    const std::vector<std::string>& refunds = LocalSettings::Get().store.refund;
    const auto isRefunded = [&](const StoreTransaction& transaction) {
        return std::ranges::count(refunds, transaction.product) > 0;
    };
    // Refunds go by product, so every transaction of a listed product is removed. Saving makes
    // that last even after the product is taken out of the setting.
    if (std::erase_if(_account.transactions, isRefunded) > 0) _account.Save();
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& id) const {
    if (!_started || !_products.contains(id)) return std::nullopt;
    // A consumable is described without a transaction, even while one awaits delivery; another
    // product gets the id and receipt of its transaction, if there is one.
    return Describe(id, IsConsumable(id) ? nullptr : _account.Find(id));
}

void LocalStore::StartPurchase(const std::string& id) {
    if (!_started) return Fail(id, PurchaseFailure::StoreUnavailable, "The store has not started");
    if (!_products.contains(id))
        return Fail(id, PurchaseFailure::ProductUnavailable, "Not on sale");
    // `_dialog` is not reset after an answer, so being active is what tells an open purchase from
    // a finished one.
    if (_dialog && _dialog->IsActiveAndEnabled())
        return Fail(id, PurchaseFailure::AlreadyInProgress, "Another purchase is open");
    if (!IsOnline()) return Fail(id, PurchaseFailure::StoreUnavailable, "No internet connection");

    _dialog = StoreDialog::Open();
    if (!_dialog) return Fail(id, PurchaseFailure::StoreUnavailable, "The dialog is missing");
    const StoreListing& listing = _products.at(id).listing;
    _dialog->Describe(listing.icon, listing.title, _developerMode ? id : listing.description,
                      listing.PriceText());
    // `id` is captured by value, as the caller's string may be gone by the time the player
    // answers.
    _dialog->onAnswered += {this, [this, id](bool buy) { OnAnswered(id, buy); }};
}

void LocalStore::OnAnswered(const std::string& id, bool buy) {
    const LocalSettings::Store& settings = LocalSettings::Get().store;
    if (!buy) return Fail(id, PurchaseFailure::UserCancelled, "The player cancelled");
    if (settings.decline) return Fail(id, PurchaseFailure::PaymentDeclined, "The bank declined");
    try {
        Deliver(_account.Pay(id), false, settings.delay, settings.duplicate);
    } catch (const std::exception& error) {
        Fail(id, PurchaseFailure::StoreUnavailable, error.what());
    }
}

void LocalStore::Fail(const std::string& id, PurchaseFailure reason, std::string description) {
    // Kept at once, while the listener hears of the failure only from the post. Before
    // `Initialize` there is no listener, and the error is all that remains.
    _lastError = {EnumName(reason), std::move(description)};
    if (!_listener) return;
    ServiceThread::Post([this, id, reason] {
        // The purchase may have failed because the id is unknown or the store has not started. The
        // listener then gets a product made from the id alone.
        _listener->OnPurchaseFailed(FindProduct(id).value_or(StoreProduct{{id}}), reason);
    });
}

void LocalStore::Deliver(const StoreTransaction& transaction, bool isRestored, double delay,
                         bool twice) {
    // The product is described now and held by value: by the time a delayed post runs, the
    // transaction may have moved or left the account.
    ServiceThread::Post(
        [this, isRestored, twice, product = Describe(transaction.product, &transaction)] {
            Tell(product, isRestored, twice);
        },
        delay);
}

void LocalStore::Tell(const StoreProduct& product, bool isRestored, bool twice) {
    if (twice) _listener->OnPurchaseFailed(product, PurchaseFailure::DuplicateTransaction);
    // With any other answer the account isn't touched, so a transaction not yet delivered is due
    // again at the next start.
    if (_listener->ProcessPurchase(product, isRestored) == PurchaseProcessing::Complete)
        _delivered.push_back(product.transactionId);
}

void LocalStore::SettleDeliveries() {
    if (_delivered.empty()) return;

    for (const std::string& id : std::exchange(_delivered, {})) {
        const auto found = std::ranges::find(_account.transactions, id, &StoreTransaction::id);
        if (found == _account.transactions.end()) continue;
        if (IsConsumable(found->product)) {
            // Once delivered, a consumable is forgotten, so that it isn't told again. Other
            // products stay in the account, where `FindProduct` and `RestoreTransactions` look for
            // them.
            _account.transactions.erase(found);
        } else {
            found->delivered = true;
            PlayerPrefs::SetInt(SeenKey(*found), 1);
        }
    }
    _account.Save();
}

SubscriptionInfo LocalStore::GetSubscriptionInfo(
    const StoreProduct& product, std::optional<std::string> introductoryPriceJson) const {
    // Without a transaction the time is given as 0.
    const StoreTransaction* transaction = _account.Find(product.id);
    return {product.id, transaction ? transaction->time : 0, std::move(introductoryPriceJson)};
}

void LocalStore::RestoreTransactions(RestoreCompletion completion) {
    if (!_started) {
        return ServiceThread::Post(
            [completion] { completion(false, "The store has not started"); });
    }
    if (!IsOnline())
        return ServiceThread::Post([completion] { completion(false, "No internet connection"); });

    // Consumables are left out; one that is still undelivered is told at the next start instead.
    // The completion is posted after the deliveries.
    for (const StoreTransaction& transaction : _account.transactions) {
        if (_products.contains(transaction.product) && !IsConsumable(transaction.product))
            Deliver(transaction, true);
    }
    ServiceThread::Post([completion] { completion(true, std::nullopt); });
}

std::optional<std::string> LocalStore::ProductDetailsJson(const std::string& id) const {
    if (!_started || !_products.contains(id) || Application::Platform() != Platform::iOS)
        return std::nullopt;
    return _products.at(id).listing.RecordJson(id);
}

std::optional<std::string> LocalStore::IntroductoryPriceJson(const std::string& id) const {
    const bool hasOne = _started && _products.contains(id) &&
                        _products.at(id).listing.details.Contains("introductoryPrice");
    // `ProductDetailsJson` answers only on iOS, so elsewhere this is empty even if the listing has
    // an introductory price.
    return hasOne ? ProductDetailsJson(id) : std::nullopt;
}

bool LocalStore::IsConsumable(const std::string& id) const {
    // Throws for an id that is not in `_products`, so callers must make sure of that first.
    return _products.at(id).definition.type == StoreProductType::Consumable;
}

StoreProduct LocalStore::Describe(const std::string& id,
                                  const StoreTransaction* transaction) const {
    const Offered& offered = _products.at(id);
    StoreProduct product{offered.definition, id, offered.listing.Metadata(id)};
    if (transaction) {
        product.transactionId = transaction->id;
        product.receipt = transaction->Receipt();
    }
    return product;
}

} // namespace Sdk
