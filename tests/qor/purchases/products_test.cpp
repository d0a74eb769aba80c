/*
 * Checks how purchase data is read: subscription periods, product metadata, failed purchases and
 * receipts for attribution. The device's platform decides which metadata keys count, and the store
 * type in the settings decides which receipt is accepted. Input that can't be used ends in -1, an
 * empty price or no report instead of an exception.
 */
#include "engine/device/device.h"
#include "engine/scene/resources.h"
#include "qor/purchases/attribution_provider.h"
#include "qor/purchases/billing_manager_base.h"
#include "support/framework_test.h"
#include "support/services_file.h"

namespace Qor {
namespace {

using ProductsTest = FrameworkTest;

// The properties and the price are left empty, so what the getters return can come only from the
// metadata.
IAPProduct WithMetadata(std::string_view json) {
    return {ProductProperties::Empty(), Json::Parse(json), Money()};
}

TEST(SubscriptionPeriodTest, TheFirstUnitWithANumberCounts) {
    // "P1Y2M" gives 12 and not 14, as reading stops at the years. In "PY5M" the Y has no number
    // and is passed over. Days and weeks count as 0 months. The result is -1 if no known unit
    // follows a number or if the number is too large.
    const std::pair<const char*, int> cases[] = {{"P3M", 3},  {"P1Y2M", 12}, {"P7D", 0},
                                                 {"P2W", 0},  {"PY5M", 5},   {"", -1},
                                                 {"P12", -1}, {"P1xM", -1},  {"P99999999999Y", -1}};
    for (const auto& [text, months] : cases)
        EXPECT_EQ(SubscriptionPeriod(text).totalMonth(), months) << text;
    EXPECT_EQ(SubscriptionPeriod("2", 6).totalMonth(), 6);
    EXPECT_EQ(SubscriptionPeriod("2", -1).totalMonth(), -1);
}

TEST_F(ProductsTest, MetadataIsReadByEachStoresKeys) {
    const IAPProduct android = WithMetadata(R"({"title": "Club", "subscriptionPeriod": "P1Y",
        "introductoryPriceAmountMicros": 990000, "introductoryPriceCycles": "x"})");
    EXPECT_EQ(android.localizedTitle(), "Club");
    EXPECT_EQ(android.GetProudctPeriodInMonth(), 12);
    // The amount is in millionths: 990000 / 1000000 = 0.99. The cycles are no number and become
    // -1.
    EXPECT_EQ(android.introductoryPrice().ToString(), "0.99");
    EXPECT_EQ(android.introductoryPriceCycles(), -1);
    EXPECT_EQ(WithMetadata(R"({"introductoryPriceAmountMicros": -5})").introductoryPrice(),
              Money());

    // From here the other set of keys is read: the price is in whole units, and the period is
    // split into a unit and a number, which may be a text such as "3".
    Static<Device>().platform = Platform::iOS;
    const IAPProduct ios = WithMetadata(R"({"isoCurrencyCode": "EUR", "introductoryPrice": 0.99,
        "subscriptionPeriodUnit": 2, "subscriptionNumberOfUnits": "3"})");
    EXPECT_EQ(ios.introductoryPriceString(), "0.99 EUR");
    EXPECT_EQ(ios.GetProudctPeriodInMonth(), 3);
    EXPECT_EQ(WithMetadata(R"({"introductoryPrice": "-0.99"})").introductoryPrice(), Money());
}

TEST_F(ProductsTest, WithoutAProviderPurchasesFailAtOnceAndPricesArePlugs) {
    ExpectError("no purchasing providers");
    ExpectError("no identifier found");
    ExpectError("Attempt to buy an empty product.");
    std::string heard;
    BillingManagerBase::OnPurchaseFailed() += [&](const auto& row) { heard += row.product; };
    BillingManagerBase::OnPurchaseFailure() += [&] { heard += "!"; };
    BillingManagerBase::Purchase("SKU_NOADS");
    BillingManagerBase::Purchase("Unknown");

    // Both events are raised inside Purchase, the one with the product first. An unknown name is
    // reported as the product "Empty".
    EXPECT_EQ(heard, "SKU_NOADS!Empty!");
    EXPECT_EQ(BillingManagerBase::GetLocalizedPrice("SKU_NOADS"), "Buy");
    EXPECT_FALSE(BillingManagerBase::GetProduct("SKU_NOADS").hasOriginJson());
}

TEST_F(ProductsTest, OnlyAReceiptInTheStoresShapeIsAttributed) {
    const auto report = [&](const std::string& receipt) {
        AttributionProvider::OnProcessPurchase("pack", {4'990'000}, "USD", receipt, "1");
        return ReadReports(DataFolder() / "attribution.jsonl");
    };
    // The payload is a text that holds JSON itself, hence the escaped quotes. This receipt is
    // among the bad ones until the store type is set to amazon below.
    const std::string amazon = R"({"Payload": "{\"receiptId\": \"r\", \"userId\": \"u\"}"})";
    for (const char* bad : {"", "[1]", "{}", R"({"Payload": 1})", R"({"Payload": "{"})",
                            R"({"Payload": "{\"json\": \"j\"}"})", amazon.c_str()})
        EXPECT_TRUE(report(bad).empty()) << bad;

    Resources::Load<AttributionSettings>("AttributionSettings")->appStoreType =
        AppStoreType::amazon;
    EXPECT_EQ(report(amazon).at(0)["userId"], Json("u"));
}

} // namespace
} // namespace Qor
