/*
 * Checks that a purchase brings its goods the right number of times, whether it is made in an
 * offer window, after that window has closed, or between two runs. Begin and Complete raise the
 * billing events that the offer service answers, and the results are read from the inventory, the
 * stored save and the analytics reports. Whether Begin came before Complete matters: it separates
 * a purchase from a restored product.
 */
#include "game/offers/offer_service.h"

#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "game/services_test.h"
#include "qor/analytics/analytics_manager.h"

namespace Game::Scripts {
namespace {

using testing::HasSubstr;

/// Plays the purchase layer's part by raising its events.
struct OfferServiceTest : ServicesTest {
    static void Begin(const ProductProperties& row) {
        BillingManager::OnPreparationPurchase().Invoke(row);
    }
    // Stores the product's flag before raising the event, so handlers already find it saved.
    static void Complete(const ProductProperties& row) {
        PlayerPrefs::SetInt(BillingManager::product_pref + row.product, 1);
        BillingManager::OnPurchaseSucceded().Invoke(row);
    }
    static int Held(const std::string& id) { return Inventory().GetItemQuantity(id); }

    // Writes a small window in place of the real one. The analytics handler is added before the
    // window is created, so no report is missed.
    void OpenEggPackOffer() {
        WriteWindow(UIId::Overlay_EggsPackOffer, "BaseOffer",
                    R"(, "products": "SKU_EGG_PACK", "offerIndex": 2)");
        AnalyticsManager::OnLogEvent() += [this](const std::string& name, const auto& fields) {
            if (name == "sale_asset_new") summaries.push_back(ToJson(fields));
        };
        Get<IWindowService>().CreateWindow(UIId::Overlay_EggsPackOffer);
        Step(2);
    }

    const ProductProperties eggPack{"SKU_EGG_PACK", "eggs", ProductType::Consumable, false};
    const ProductProperties noAds{"SKU_NOADS", "noads", ProductType::NonConsumable, true};
    const ProductProperties autoCollect{"SKU_AUTO_COLLECT", "auto", ProductType::NonConsumable,
                                        false};
    std::vector<Json> summaries;
};

TEST_F(OfferServiceTest, APurchaseFromTheWindowIsGrantedFlushedAndReported) {
    OpenEggPackOffer();
    Begin(eggPack);
    Begin(eggPack);
    Complete(eggPack);

    EXPECT_EQ(Held("EggLegendaryDiamond"), 3);
    // The save is JSON kept as a string inside the JSON of the preferences, which is why the quote
    // is escaped. Finding it in the file shows the grant was written out without waiting for a
    // later save.
    EXPECT_THAT(ReadFile(DataFolder() / "prefs.json"), HasSubstr(R"(EggPrismaticGold\":1)"));
    EXPECT_FALSE(IsShown(UIId::Overlay_EggsPackOffer));
    ASSERT_EQ(summaries.size(), 2u);
    // Begin ran twice, hence click_2. The counters start again after this report, so the one for
    // closing holds close_1 alone.
    EXPECT_EQ(summaries[0]["state"], Json("show_1:click_2:purchased_1:close_1:"));
    EXPECT_EQ(summaries[0]["cohort"], Json(2));
    EXPECT_EQ(summaries[0]["error_message"], Json(""));
    EXPECT_EQ(summaries[1]["state"], Json("close_1:"));
}

TEST_F(OfferServiceTest, AConsumableIsGrantedEachTimeEvenAfterItsWindowHasClosed) {
    Static<Device>().reachability = NetworkReachability::NotReachable;
    OpenEggPackOffer();
    Get<IWindowService>().HideWindow(UIId::Overlay_EggsPackOffer);
    Complete(eggPack);
    Complete(eggPack);

    // Two purchases at three eggs each. Neither adds a report, as the window sent its last one
    // when it closed.
    EXPECT_EQ(Held("EggLegendaryDiamond"), 6);
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0]["error_message"], Json("101_NoInternet"));
}

TEST_F(OfferServiceTest, PurchasesDeliveredBeforeTheNextRunsServicesExistAreGrantedOnce) {
    // Both purchases are begun in the first run, and that must survive the restart for their items
    // to be granted and not just their flags.
    Begin(noAds);
    Begin(autoCollect);
    Restart();
    Complete(noAds);
    Complete(eggPack);
    // Saved by the purchase layer, but the run ended before anyone was told.
    PlayerPrefs::SetInt("BillingManager:Product:SKU_AUTO_COLLECT", 1);
    // The services come up only now, after the purchases above have been delivered, and have to
    // catch up on them.
    Step();
    EXPECT_TRUE(Stored().GameData->NoADS);

    // The same product once more, followed by another start: neither may grant again. The coins
    // stay at the starting 300 plus a single 1000.
    Complete(noAds);
    Reboot();
    EXPECT_EQ(Held("EggEpicGold"), 2);
    EXPECT_EQ(Held("EggPrismaticGold"), 1);
    EXPECT_EQ(Coins(), 1300);
}

TEST_F(OfferServiceTest, OwedPurchasesAreGrantedAtOnceWhateverTheFileSays) {
    constexpr int most = std::numeric_limits<int>::max();
    // A consumable is owed as often as it was bought, anything else once at the most.
    const struct {
        int owed, prismaticEggs, epicEggs;
    } cases[] = {{3, 3, 2}, {-4, 0, 0}, {most, most, 2}};
    // The pack brings one EggPrismaticGold each time, so 3 owed give 3, while SKU_NOADS brings its
    // two EggEpicGold once however large the number. Negative counts give nothing. The largest
    // count has to be granted in one go, as a loop over single packs would run two billion times.
    for (const auto& [owed, prismaticEggs, epicEggs] : cases) {
        // The inventory carries over from case to case, so both kinds go back to zero, which also
        // leaves room for the largest count.
        for (const char* egg : {"EggPrismaticGold", "EggEpicGold"})
            Inventory().RemoveItem(egg, Held(egg));
        PlayerPrefs::SetInt("PurchaseLedger:Owed:SKU_EGG_PACK", owed);
        PlayerPrefs::SetInt("PurchaseLedger:Owed:SKU_NOADS", owed);
        Reboot();

        EXPECT_EQ(Held("EggPrismaticGold"), prismaticEggs) << owed;
        EXPECT_EQ(Held("EggEpicGold"), epicEggs) << owed;
        // The entry must go even when nothing was granted, or it would be read again at the next
        // start.
        EXPECT_FALSE(PlayerPrefs::HasKey("PurchaseLedger:Owed:SKU_EGG_PACK")) << owed;
    }
}

TEST_F(OfferServiceTest, ARestoredProductSetsItsFlagAndBringsNoItems) {
    Begin(autoCollect);
    // The failure cancels what Begin noted, so the completion that follows counts as a restore.
    BillingManager::OnPurchaseFailed().Invoke(autoCollect);
    Complete(autoCollect);

    EXPECT_TRUE(Stored().GameData->AutoCollected);
    EXPECT_EQ(Coins(), 300);
}

} // namespace
} // namespace Game::Scripts
