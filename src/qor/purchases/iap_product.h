#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/money.h"
#include "qor/purchases/product_properties.h"
#include "qor/purchases/subscription_period.h"

namespace Qor::IAP {

/// The store's view of one product. It hides that the two stores name their values differently; a
/// text that the store does not give is empty.
class IAPProduct {
public:
    /// A text that is left out is looked up in `metadata`.
    using Given = std::optional<std::string>;

    IAPProduct(ProductProperties row, Json metadata, Money price, Given currencyCode = {},
               Given priceString = {}, Given title = {}, Given description = {});

    Json metadata; ///< The store's own record as an object, or null.
    ProductProperties properties;
    Money localizedPrice;
    std::string receipt;
    std::string transactionID;
    std::string origin_json; ///< The text that `metadata` was read from.

    const std::string& name() const { return properties.product; }
    ProductType type() const { return properties.type; }
    bool isPremium() const { return properties.premium; }
    bool hasDisablesAds() const { return properties.ads_related; }
    const std::string& storeSpecificId() const { return properties.sku; }
    bool hasReceipt() const { return !receipt.empty(); }
    bool hasOriginJson() const { return metadata.IsObject() && !metadata.AsObject().empty(); }

    const std::string& isoCurrencyCode() const { return _currencyCode; }
    const std::string& localizedPriceString() const { return _priceString; }
    const std::string& localizedTitle() const { return _title; }
    const std::string& localizedDescription() const { return _description; }

    SubscriptionPeriod subscriptionPeriod() const;
    SubscriptionPeriod freeTrialPeriod() const;
    SubscriptionPeriod introductoryPeriod() const;
    int GetProudctPeriodInMonth() const { return subscriptionPeriod().totalMonth(); }
    int GetIntroductoryPeriodInMonth() const { return introductoryPeriod().totalMonth(); }

    /// Never below nothing, whatever the store's record says.
    Money introductoryPrice() const;
    std::string introductoryPriceString() const;
    std::string introductoryPriceLocale() const;
    int introductoryPriceCycles() const;

    std::string subscriptionPeriodUnit() const;
    std::string subscriptionNumberOfUnits() const { return TextAt("subscriptionNumberOfUnits"); }
    std::string unit() const;
    std::string numberOfUnits() const { return TextAt("numberOfUnits"); }
    std::string introductoryPriceNumberOfPeriods() const {
        return TextAt("introductoryPriceNumberOfPeriods");
    }

    /// For a value that is missing or of another kind, these give none, -1 and 0.
    std::optional<std::string> GetMetadata(std::string_view key) const;
    int GetMetaInt(std::string_view key) const;
    Money GetMetaDecimal(std::string_view key) const;

    bool operator==(const IAPProduct& other) const { return properties == other.properties; }
    bool Equals(const IAPProduct* other) const { return other && *this == *other; }
    size_t GetHashCode() const { return std::hash<std::string>()(name()) + 363513814; }

private:
    std::string TextAt(std::string_view key) const { return GetMetadata(key).value_or(""); }

    std::string _currencyCode;
    std::string _priceString;
    std::string _title;
    std::string _description;
};

using AppleProductMetadata = IAPProduct;

} // namespace Qor::IAP
