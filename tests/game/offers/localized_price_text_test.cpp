/*
 * Checks the text that a price label writes for a store product, across device languages and
 * multiples.
 */
#include "game/offers/localized_price_text.h"

#include "engine/core/statics.h"
#include "engine/device/device.h"
#include "support/game_test.h"
#include "support/spawn.h"

namespace Game::Scripts::UI::Overlay {
namespace {

using LocalizedPriceTextTest = GameTest;

TEST_F(LocalizedPriceTextTest, WritesTheStoresPriceInTheDevicesNumberFormat) {
    // The price comes from the store's metadata, which arrives some time after the start.
    ASSERT_TRUE(RunUntil(
        [] { return BillingManager::GetProductMetadata(Products::SKU_EGG_PACK).has_value(); }));
    struct Case {
        std::string language;
        float multiple;
        std::string shown;
    };
    // Amounts are rounded to two decimals and lose trailing zeros: 4.99 * 0.1 = 0.499 gives 0,5
    // and 4.99 * 0.2004 = 0.999996 gives 1.
    const Case cases[] = {
        {"English", 1, "4.99 USD"},    {"Russian", 1, "4,99 USD"}, {"German", 2, "9,98 USD"},
        {"Japanese", 2, "9.98 USD"},   {"Hindi", 1, "4.99 USD"},   {"Russian", 0.1f, "0,5 USD"},
        {"Russian", 0.2004f, "1 USD"},
    };
    for (const auto& [language, multiple, shown] : cases) {
        // Must come before SetPrice, because the text is read straight after it with no frame
        // between.
        Static<Device>().language = language;
        GameObject& label = Spawn(fmt::format(
            R"({{"components": {{"Text": {{}}, "LocalizedPriceText": {{"price": "@", "multiple": {}}}}}}})",
            multiple));
        label.GetComponent<LocalizedPriceText>()->SetPrice(Products::SKU_EGG_PACK);
        EXPECT_EQ(label.GetComponent<Text>()->GetText(), shown) << language << " " << multiple;
    }
}

} // namespace
} // namespace Game::Scripts::UI::Overlay
