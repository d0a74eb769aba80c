#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "qor/namespaces.h"

namespace Qor::IAP {

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);

/// One row of the settings' catalogue. Rows are the same when their product names are.
struct ProductProperties {
    static constexpr std::string_view admob_product_name = "SKU_ADMOB";
    static constexpr std::string_view empty_product_name = "Empty";
    static constexpr int noObsoleteIndex = -10;

    /// Older assets give the product as an index into the game's product names.
    int productObsolete = noObsoleteIndex;
    std::string product; ///< The name that the game knows it by.
    std::string sku;     ///< The id that the store knows it by.
    ProductType type = ProductType::Consumable;
    bool ads_related = false; ///< Buying it removes adverts.
    bool premium = false;
    RECORD_FIELDS(productObsolete, product, sku, type, ads_related, premium);

    ProductProperties() = default;
    ProductProperties(std::string name, std::string sku, ProductType type, bool ads_related,
                      bool premium = false);

    /// The answer to every lookup that fails.
    static ProductProperties Empty();
    /// The game gives the names of its `Products` here, before the settings are first read.
    static void SetProductNames(std::vector<std::string> names);

    /// Brings a row that was just read up to date.
    void OnAfterDeserialize();
    std::string ToString() const;

    bool operator==(const ProductProperties& other) const { return product == other.product; }
    template <NamedEnum Products>
    bool operator==(Products value) const {
        return product == EnumName(value);
    }
};

} // namespace Qor::IAP

template <>
struct std::hash<Qor::ProductProperties> {
    size_t operator()(const Qor::ProductProperties& row) const {
        return hash<string>()(row.product);
    }
};
