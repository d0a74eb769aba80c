#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "sdk/service.h"

namespace Sdk {

/// One payment, which keeps its id for good.
struct StoreTransaction {
    std::string id;
    std::string product;
    std::int64_t time = 0; ///< In Unix seconds.
    bool delivered = false;
    RECORD_FIELDS(id, product, time, delivered);

    /// In the shape of the running platform's store. Its signature proves nothing.
    std::string Receipt() const;
};

/// What the player has paid for at the stand-in store. It is kept in store.json, apart from the
/// preferences, as a real account outlives an installation.
struct StoreAccount {
    std::uint32_t purchasesMade = 0;
    /// The products owned, and the consumables that have not been delivered yet.
    std::vector<StoreTransaction> transactions;
    RECORD_FIELDS(purchasesMade, transactions);

    /// These three throw when the file cannot be read or written.
    static StoreAccount Load();
    void Save() const;
    /// Records a payment, on disk; when that fails, nothing has been paid.
    StoreTransaction Pay(const std::string& product);

    /// Null when there is none for that product.
    const StoreTransaction* Find(const std::string& product) const;
};

} // namespace Sdk
