#include "sdk/local/store_account.h"

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/device/application.h"
#include "sdk/local/local_settings.h"

namespace Sdk {
namespace {

constexpr const char* fileName = "store.json";

// The order goes in as text, not as a nested object, and `Receipt` does the same with the whole
// payload. A reader has to parse three times to reach the order id.
std::string AndroidPayload(const StoreTransaction& transaction) {
    Json order;
    order.Set("orderId", transaction.id);
    order.Set("packageName", Application::PackageId());
    order.Set("productId", transaction.product);
    order.Set("purchaseTime", transaction.time);

    Json payload;
    payload.Set("json", order.Dump());
    payload.Set("signature", "unsigned");
    return payload.Dump();
}

} // namespace

std::string StoreTransaction::Receipt() const {
    const Platform platform = Application::Platform();
    Json receipt;
    receipt.Set("Store", EnumName(platform));
    receipt.Set("TransactionID", id);
    // The other stores' payloads mean nothing to the application.
    receipt.Set("Payload", platform == Platform::Android ? AndroidPayload(*this) : "opaque");
    return receipt.Dump();
}

StoreAccount StoreAccount::Load() {
    const std::filesystem::path file = InDataFolder(fileName);
    // Before the first save there is no file, which counts as an empty account.
    if (!IsFile(file)) return {};
    return FromJson<StoreAccount>(Json::Parse(ReadFile(file)), Readers::Strict);
}

void StoreAccount::Save() const {
    WriteFile(InDataFolder(fileName), ToJson(*this).Dump());
}

StoreTransaction StoreAccount::Pay(const std::string& product) {
    // The change is made on a copy that takes over only once `Save` has returned, so a throw
    // leaves the account in memory as it was.
    StoreAccount paid = *this;
    const std::int64_t now = Clock::UnixSeconds();
    // The counter keeps ids apart within one second: the third purchase at 1700000000 gets
    // "1700000000-3".
    paid.transactions.push_back({fmt::format("{}-{}", now, ++paid.purchasesMade), product, now});
    paid.Save();
    *this = std::move(paid);
    return transactions.back();
}

// Gives the oldest match. The pointer is into the vector, so it must not be used after a payment
// is added or removed.
const StoreTransaction* StoreAccount::Find(const std::string& product) const {
    const auto found = std::ranges::find(transactions, product, &StoreTransaction::product);
    return found == transactions.end() ? nullptr : &*found;
}

} // namespace Sdk
