/*
 * Turns a product's listing into the metadata and the JSON record that a store would give for it,
 * and finds the listing for a product id. The price text and currency are shared by both forms,
 * while the record's keys depend on the platform.
 */
#include "sdk/local/store_listings.h"

#include "engine/device/application.h"

namespace Sdk {
namespace {

constexpr const char* currency = "USD";

bool IsAndroid() {
    return Application::Platform() == Platform::Android;
}

} // namespace

ProductMetadata StoreListing::Metadata(const std::string& productId) const {
    ProductMetadata metadata{PriceText(), title, description, currency, price};
    if (IsAndroid()) metadata.androidJson = RecordJson(productId);
    return metadata;
}

std::string StoreListing::RecordJson(const std::string& productId) const {
    Json record;
    record.Set("productId", productId);
    record.Set(IsAndroid() ? "title" : "localizedTitle", title);
    record.Set(IsAndroid() ? "description" : "localizedDescription", description);
    record.Set(IsAndroid() ? "price" : "localizedPriceString", PriceText());
    record.Set(IsAndroid() ? "price_currency_code" : "isoCurrencyCode", currency);
    if (IsAndroid()) record.Set("price_amount_micros", price.micros);
    for (const auto& [name, value] : details) record.Set(name, value);
    return record.Dump();
}

// The first listing whose id ends the given one wins. With "coins" listed before "bigcoins", a
// search for "bigcoins" would find "coins", so the longer id has to come first.
const StoreListing* StoreListings::Find(const std::string& productId) const {
    const auto found = std::ranges::find_if(
        products, [&](const StoreListing& listing) { return productId.ends_with(listing.id); });
    return found == products.end() ? nullptr : &*found;
}

} // namespace Sdk
