/*
 * Runs purchases, refunds and restores through the game's billing layer and checks what they do to
 * adverts, widgets, saved preferences and attribution reports. Boot() writes the store's behaviour
 * to a services file and restarts, so most tests are a chain of sessions. Two saved states matter:
 * the preferences belong to the installation, while store.json is the account and outlives
 * Reinstall(). A purchase needs its panel confirmed and some time to run before its effects can be
 * read.
 */
#include <mutex>

#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/device/preference_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/facades/billing_manager.h"
#include "game/facades/store_iap_provider.h"
#include "qor/ads/ads_manager.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/gui/warning_panel.h"
#include "support/game_test.h"
#include "support/services_file.h"

namespace Qor {
namespace {

/// The game's store provider on the stand-in, in an empty scene.
struct StoreThreadTest : GameTest {
    StoreThreadTest() { options.firstScene.clear(); }
    void SetUp() override { Boot(); }
    // Runs at each start and so resets the device's network state. A test sets `network` for the
    // next start, or the device itself to change a session under way.
    void Register() override { Static<Device>().reachability = network; }

    // The services file has to be written before the restart that reads it. The scene is empty, so
    // an event system must be made for taps to work.
    void Boot(std::string_view services = "{}") {
        WriteServices(DataFolder(), services);
        Restart();
        CanvasConstructor::CreateEventSystemIfNotExist();
        Step();
    }

    void Buy(Products product) {
        BillingManager::Purchase(product);
        Confirm();
    }
    void Confirm() {
        TapOn("Content/Buy");
        RunFor(1);
    }

    // Quits first, so that the running game cannot write the preferences again after they are
    // removed. The backup goes too, or it could bring them back.
    void Reinstall() {
        Quit();
        for (const char* file : {"prefs.json", "prefs.json.bak"})
            std::filesystem::remove(DataFolder() / file);
        Boot();
    }

    // Builds the purchase widgets in the current session. Products owned by then can hide their
    // widgets at once, so the moment of the call matters.
    void AddWidgets() {
        WriteAsset("Widgets.json", R"({"template": "Prefabs/Kit/ScreenCanvas", "children": [
            {"template": "Prefabs/Kit/Button", "name": "Premium", "components": {"PurchaseButton":
                {"nameProduct": "", "productName": "SKU_PREMIUM", "priceText": "@Label"}}},
            {"name": "Pack", "components": {"InAppPurchaseButton": {"nameProduct": "SKU_EGG_PACK"}}},
            {"name": "NoAds", "components": {"PurchaseAdsButton": {}}},
            {"template": "Prefabs/Kit/Button", "name": "Restore", "components": {
                "RectTransform": {"anchor": "top"}, "RestorePurchaseButton": {"label": "@Label"}}}]})");
        Instantiate(*Resources::Load<Template>("Widgets"));
        Step();
    }

    NetworkReachability network = NetworkReachability::LocalNetwork;
};

TEST_F(StoreThreadTest, AdvertsStayOffUntilTheLastProductThatRemovesThemIsRefunded) {
    Buy(Products::SKU_NOADS);
    Buy(Products::SKU_PREMIUM);
    EXPECT_TRUE(BillingManager::IsPremiumPurchased());

    // Both products remove adverts, so refunding one leaves only rewarded adverts on. Banners
    // return when the second is refunded.
    Boot(R"({"store": {"refund": ["premium"]}})");
    RunFor(6.2);
    EXPECT_FALSE(BillingManager::IsPremiumPurchased());
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Rewarded);
    Boot(R"({"store": {"refund": ["no_ads"]}})");
    RunFor(6.2);
    EXPECT_TRUE(AdsManager::IsAdReady(AdType::Banner));
}

TEST_F(StoreThreadTest, EveryFileThatAPurchaseWritesStartsWithoutAdverts) {
    std::mutex mutex;
    std::vector<std::string> files;
    // The fault hook serves as an observer: just before a rename it copies the finished temporary
    // file, and the empty error code lets the save go on. The lock protects the list in case saves
    // run on another thread.
    Static<PreferenceStore>().SetFault([&](SaveStep step) {
        if (step == SaveStep::Rename) {
            const std::lock_guard guard(mutex);
            files.push_back(ReadFile(DataFolder() / "prefs.json.tmp"));
        }
        return std::error_code();
    });
    Buy(Products::SKU_NOADS);
    RunFor(1);
    // Quitting ends the saving, so the account and the list can be read afterwards without the
    // lock.
    Quit();
    const std::string account = ReadFile(DataFolder() / "store.json");
    ASSERT_GE(files.size(), 2u);

    // As an earlier version could leave it: the purchase saved, but not its effect.
    Json halfway = Json::Parse(files.back());
    // Undoes the advert setting in the last file while leaving the purchase in it, and the next
    // start has to repair that.
    halfway.Set("typesadsavailable", 7);
    files.push_back(halfway.Dump());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Json written = Json::Parse(file);
        const Json* bought = written.Find("BillingManager:Product:SKU_NOADS");
        const Json* removed = written.Find("typesadsavailable");
        // The address comparison skips the handmade last file. In the others, a recorded purchase
        // must come with adverts already removed.
        if (bought && *bought == Json(1) && &file != &files.back()) {
            EXPECT_TRUE(removed && *removed == Json(0));
        }

        Quit();
        // Each round starts from one captured file and the full account, with no backup to fall
        // back on. Even a file saved before the purchase must end up with it, since the account
        // still holds it.
        WriteFile(DataFolder() / "prefs.json", file);
        std::filesystem::remove(DataFolder() / "prefs.json.bak");
        WriteFile(DataFolder() / "store.json", account);
        Boot();
        RunFor(6.2);
        EXPECT_TRUE(BillingManager::IsProductPurchased(Products::SKU_NOADS));
        EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Rewarded);
        EXPECT_EQ(PlayerPrefs::GetInt("typesadsavailable", -1), 0);
        EXPECT_FALSE(AdsManager::IsAdReady(AdType::Banner));
    }
}

TEST_F(StoreThreadTest, BuyingAnOwnedProductAgainLeavesNoPanelUp) {
    Buy(Products::SKU_NOADS);
    int announced = 0;
    BillingManagerBase::OnPurchaseSucceded() += [&](const ProductProperties&) { ++announced; };
    // The product is owned, so there must be neither a panel nor a second announcement. The egg
    // pack below shows that the same call does open a panel for something not yet owned.
    BillingManager::Purchase(Products::SKU_NOADS);
    RunFor(1);
    EXPECT_FALSE(FindObjectOfType<WarningPanel>());
    EXPECT_EQ(announced, 0);

    BillingManager::Purchase(Products::SKU_EGG_PACK);
    Step();
    EXPECT_TRUE(FindObjectOfType<WarningPanel>());
    Confirm();
    EXPECT_FALSE(FindObjectOfType<WarningPanel>());
    EXPECT_EQ(announced, 1);
}

TEST_F(StoreThreadTest, ADamagedAccountClosesTheStoreAndWithdrawsNothing) {
    Buy(Products::SKU_NOADS);
    ExpectError("billing is disabled");
    ExpectError("store.json cannot be used");
    // A lone brace cannot be parsed. The game must keep the recorded purchase, refuse new ones and
    // leave the damaged file as it is.
    WriteFile(DataFolder() / "store.json", "{");
    Boot();
    BillingManager::Purchase(Products::SKU_EGG_PACK);
    RunFor(1);

    EXPECT_TRUE(BillingManager::IsProductPurchased(Products::SKU_NOADS));
    EXPECT_FALSE(FindObjectOfType<WarningPanel>());
    EXPECT_EQ(ReadFile(DataFolder() / "store.json"), "{");
}

TEST_F(StoreThreadTest, AndroidReportsAPurchaseOnceAndRestoresItByItself) {
    Buy(Products::SKU_NOADS);
    Boot();
    const std::vector<Json> reports = ReadReports(DataFolder() / "attribution.jsonl");
    // The second start finds the purchase again but must not report it again.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["unitPrice"], Json(2.99));
    // The price in micros is 2.99 * 1,000,000.
    EXPECT_EQ(BillingManager::GetProduct(Products::SKU_NOADS).GetMetaInt("price_amount_micros"),
              2'990'000);

    Reinstall();
    // Ownership came back from the account with no restore call, so the restore button has no
    // purpose here and must not appear.
    EXPECT_FALSE(AdsManager::IsAdsEnabled());
    AddWidgets();
    EXPECT_FALSE(FindObject("Restore"));
}

TEST_F(StoreThreadTest, OnlyANewTransactionIsAttributed) {
    const auto reports = [&] { return ReadReports(DataFolder() / "attribution.jsonl").size(); };
    // With a delay of 30 the payment is still pending when Buy() returns, so there is nothing to
    // attribute. The next start delivers it and makes the one report.
    Boot(R"({"store": {"delay": 30}})");
    Buy(Products::SKU_NOADS);
    EXPECT_EQ(reports(), 0u);
    Boot();
    RunFor(1);
    EXPECT_EQ(reports(), 1u);

    Reinstall();
    // A restore brings back ownership, but it is the same transaction, so the count stays at 1.
    IStore::Require().RestoreTransactions([](bool, const std::optional<std::string>&) {});
    RunFor(1);
    EXPECT_FALSE(AdsManager::IsAdsEnabled());
    EXPECT_EQ(reports(), 1u);
}

TEST_F(StoreThreadTest, OnIosTheWidgetsBuyHideAndRestore) {
    // The platform is read at start-up, so it has to be set before Boot().
    options.platform = Platform::iOS;
    Boot();
    AddWidgets();
    EXPECT_EQ(TextOf("Premium"), "$6.99");
    EXPECT_FALSE(BillingManager::GetGoogleProductMetadata(Products::SKU_PREMIUM));
    TapOn("Premium");
    Confirm();
    // Premium hides its own button and the advert one, since it removes adverts too. The egg pack
    // stays on sale.
    EXPECT_FALSE(FindObject("Premium") || FindObject("NoAds"));
    EXPECT_TRUE(FindObject("Pack"));

    Reinstall();
    // Unlike on Android, a fresh installation knows of no purchase until RestoreProducts() is
    // called.
    EXPECT_TRUE(AdsManager::IsAdsEnabled());
    BillingManager::RestoreProducts();
    RunFor(1);
    EXPECT_FALSE(AdsManager::IsAdsEnabled());
    AddWidgets();
    EXPECT_EQ(TextOf("Restore"), "Restore purchases");
}

TEST_F(StoreThreadTest, StartedOfflineTheStoreWaitsForANetworkAndThenStartsAsAtAnyStart) {
    Buy(Products::SKU_NOADS);
    Boot(R"({"store": {"delay": 30}})");
    Buy(Products::SKU_EGG_PACK); // Paid for, and owed at the next start.
    // Takes effect at the next Boot(), through Register().
    network = NetworkReachability::NotReachable;
    Boot(R"({"store": {"refund": ["no_ads"]}})");
    int packs = 0;
    // Adds 1 for an egg pack and 0 for other products. Subscribing after Boot() misses nothing,
    // because the store has not started without a network.
    BillingManagerBase::OnPurchaseSucceded() +=
        [&](const ProductProperties& row) { packs += row == Products::SKU_EGG_PACK; };
    std::vector<bool> restores;
    BillingManagerBase::OnResultProductsRestore() +=
        [&](bool success) { restores.push_back(success); };

    AddWidgets();
    // Without the store there is no price to show, so the button keeps its plain label.
    EXPECT_EQ(TextOf("Premium"), "Buy");
    BillingManager::Purchase(Products::SKU_EGG_PACK);
    RunFor(1);
    EXPECT_GT(Logged("The store is not initialized yet."), 0);
    EXPECT_EQ(FindObjectsOfType<WarningPanel>().size(), 1u);
    BillingManager::RestoreProducts();
    RunFor(10);
    // Ten seconds of waiting must log the message once, not on each attempt. The restore fails at
    // once, while owned products and their effects remain.
    EXPECT_EQ(Logged("No internet connection: the store starts once there is one."), 1);
    EXPECT_EQ(restores, std::vector{false});
    EXPECT_EQ(packs, 0);
    EXPECT_TRUE(BillingManager::IsProductPurchased(Products::SKU_NOADS));
    EXPECT_FALSE(AdsManager::IsAdsEnabled());

    // Back online, it starts as it would have: the refund is withdrawn and the payment delivered.
    Static<Device>().reachability = NetworkReachability::MobileData;
    RunFor(3);
    EXPECT_EQ(TextOf("Premium"), "$6.99");
    EXPECT_FALSE(BillingManager::IsProductPurchased(Products::SKU_NOADS));
    EXPECT_TRUE(AdsManager::IsAdsEnabled());
    EXPECT_EQ(packs, 1);
    // Egg packs can be bought repeatedly, so this adds a second one to the payment delivered late.
    Buy(Products::SKU_EGG_PACK);
    EXPECT_EQ(packs, 2);
    BillingManager::RestoreProducts();
    RunFor(1);
    EXPECT_EQ(restores, (std::vector{false, true}));
}

TEST_F(StoreThreadTest, AFailureWithoutANetworkSaysSo) {
    ExpectError("failed: StoreUnavailable");
    // Set on the device because the store is already running; `network` would count only from the
    // next start.
    Static<Device>().reachability = NetworkReachability::NotReachable;
    BillingManager::Purchase(Products::SKU_EGG_PACK);
    RunFor(1);
    ASSERT_EQ(FindObjectsOfType<WarningPanel>().size(), 1u);
    // A tap near the corner of the screen is enough to dismiss the warning.
    Tap({20, 20});
    RunFor(1);
    EXPECT_FALSE(FindObjectOfType<WarningPanel>());
}

} // namespace
} // namespace Qor
