#include "game/offers/purchase_ledger.h"

#include <algorithm>

#include "engine/device/player_prefs.h"
#include "game/toolbox/saturating.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

/// Counts the attempts to buy a non-consumable that have not been answered.
std::string StartedKey(const std::string& product) {
    return "PurchaseLedger:Started:" + product;
}

/// Counts the purchases whose items have not been handed out.
std::string OwedKey(const std::string& product) {
    return "PurchaseLedger:Owed:" + product;
}

void Increase(const std::string& key) {
    PlayerPrefs::SetInt(key, SaturatingAdd(PlayerPrefs::GetInt(key), 1));
    PlayerPrefs::Save();
}

void Decrease(const std::string& key) {
    const int count = PlayerPrefs::GetInt(key);
    if (count > 1) {
        PlayerPrefs::SetInt(key, count - 1);
    } else {
        PlayerPrefs::DeleteKey(key);
    }
}

bool WasStarted(const std::string& product) {
    return PlayerPrefs::HasKey(StartedKey(product));
}

void Owe(const std::string& product) {
    PlayerPrefs::DeleteKey(StartedKey(product));
    Increase(OwedKey(product));
}

void OnStarted(const ProductProperties& row) {
    if (row.type != ProductType::Consumable && !BillingManagerBase::IsProductPurchased(row.product))
        Increase(StartedKey(row.product));
}

void OnFailed(const ProductProperties& row) {
    Decrease(StartedKey(row.product));
}

void OnSucceeded(const ProductProperties& row) {
    if (row.type == ProductType::Consumable || WasStarted(row.product)) Owe(row.product);
}

} // namespace

void PurchaseLedger::Listen() {
    BillingManagerBase::OnPreparationPurchase() += &OnStarted;
    BillingManagerBase::OnPurchaseFailed() += &OnFailed;
    BillingManagerBase::OnPurchaseSucceded() += &OnSucceeded;
}

int PurchaseLedger::TakeOwed(Products product) {
    // Owned but still unanswered: the last run ended between saving the purchase and announcing it.
    const std::string name = EnumName(product);
    if (WasStarted(name) && BillingManager::IsProductPurchased(product)) Owe(name);

    // The count is taken whole, as a damaged file may hold any number.
    const int owed = std::max(PlayerPrefs::GetInt(OwedKey(name)), 0);
    PlayerPrefs::DeleteKey(OwedKey(name));
    if (owed <= 1) return owed;
    return BillingManager::GetProperty(product).type == ProductType::Consumable ? owed : 1;
}

} // namespace Game::Scripts::Infrastructure::Service
