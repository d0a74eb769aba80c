/*
 * Reads a store's JSON record under the key names of the running platform, one set for Android and
 * one for everywhere else. Lookups go through GetMetadata, and the numeric getters parse the text
 * it yields. The constructor settles currency, price text, title and description once, while
 * periods and introductory values are read at each call, so replacing `metadata` later changes
 * only the latter.
 */
#include "qor/purchases/iap_product.h"

#include "engine/core/strings.h"
#include "engine/device/application.h"
#include "qor/core/json_text.h"

namespace Qor::IAP {
namespace {

bool IsAndroid() {
    return Application::Platform() == Platform::Android;
}

std::string_view Key(std::string_view onAndroid, std::string_view elsewhere) {
    return IsAndroid() ? onAndroid : elsewhere;
}

} // namespace

// TextAt reads the member `metadata`, which must therefore stay declared before the four texts,
// since members are initialised in declaration order. A text given as an empty string is kept and
// not looked up.
IAPProduct::IAPProduct(ProductProperties row, Json metadata, Money price, Given currencyCode,
                       Given priceString, Given title, Given description)
    : metadata(std::move(metadata)),
      properties(std::move(row)),
      localizedPrice(price),
      _currencyCode(currencyCode.value_or(TextAt(Key("price_currency_code", "isoCurrencyCode")))),
      _priceString(priceString.value_or(TextAt(Key("price", "localizedPriceString")))),
      _title(title.value_or(TextAt(Key("title", "localizedTitle")))),
      _description(description.value_or(TextAt(Key("description", "localizedDescription")))) {}

// Android gives the period as a single text such as P1M, while elsewhere it is put together from a
// unit and a count, the count being -1 when missing.
SubscriptionPeriod IAPProduct::subscriptionPeriod() const {
    if (IsAndroid()) return SubscriptionPeriod(TextAt("subscriptionPeriod"));
    return {subscriptionPeriodUnit(), GetMetaInt("subscriptionNumberOfUnits")};
}

SubscriptionPeriod IAPProduct::freeTrialPeriod() const {
    return SubscriptionPeriod(TextAt("freeTrialPeriod"));
}

SubscriptionPeriod IAPProduct::introductoryPeriod() const {
    if (IsAndroid()) return SubscriptionPeriod(TextAt("introductoryPricePeriod"));
    return {unit(), GetMetaInt("numberOfUnits")};
}

Money IAPProduct::introductoryPrice() const {
    // Android states the amount in millionths, so 1990000 means 1.99. Text that does not parse
    // counts as 0.
    const Money price =
        IsAndroid()
            ? Money{ParseNumber<std::int64_t>(TextAt("introductoryPriceAmountMicros")).value_or(0)}
            : GetMetaDecimal("introductoryPrice");
    return std::max(price, Money());
}

// Outside Android the text is composed, so a product without an introductory price yields a zero
// amount with its currency and not an empty text.
std::string IAPProduct::introductoryPriceString() const {
    if (IsAndroid()) return TextAt("introductoryPrice");
    return introductoryPrice().ToString(0, 2) + " " + introductoryPriceLocale();
}

std::string IAPProduct::introductoryPriceLocale() const {
    if (IsAndroid()) return isoCurrencyCode();
    return GetMetadata("introductoryPriceLocale").value_or(isoCurrencyCode());
}

int IAPProduct::introductoryPriceCycles() const {
    return GetMetaInt(Key("introductoryPriceCycles", "introductoryPriceNumberOfPeriods"));
}

std::string IAPProduct::subscriptionPeriodUnit() const {
    return TextAt(Key("introductoryPricePeriod", "subscriptionPeriodUnit"));
}

std::string IAPProduct::unit() const {
    return TextAt(Key("introductoryPricePeriod", "unit"));
}

std::optional<std::string> IAPProduct::GetMetadata(std::string_view key) const {
    const Json* value = metadata.Find(key);
    // A JSON null is treated like a missing key, so callers' fallbacks apply to both.
    if (!value || value->IsNull()) return std::nullopt;
    return Utils::TextOf(*value);
}

// The text " 3 " gives 3, while a missing or unparsable value gives -1, which keeps it apart from
// a real 0.
int IAPProduct::GetMetaInt(std::string_view key) const {
    return ParseNumber<int>(Trim(TextAt(key))).value_or(-1);
}

Money IAPProduct::GetMetaDecimal(std::string_view key) const {
    return Money::Parse(Trim(TextAt(key))).value_or(Money());
}

} // namespace Qor::IAP
