#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/money.h"
#include "qor/namespaces.h"

namespace Qor::IAP {

/// The store's view of one product.
class IAPProduct {
public:
    Json metadata;
    Money localizedPrice;

    std::string isoCurrencyCode() const { return _currencyCode; }
    /// The text of one of the store's values, or none.
    std::optional<std::string> GetMetadata(std::string_view key) const {
        const Json* value = metadata.Find(key);
        if (!value || value->IsNull()) return std::nullopt;
        return value->IsString() ? value->AsString() : value->Dump();
    }

private:
    std::string _currencyCode = "USD";
};

} // namespace Qor::IAP
