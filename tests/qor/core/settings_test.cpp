/*
 * Tests the project settings and what is derived from them: product lists, bundle paths, debug
 * channels and the kinds of adverts that are enabled. A test either writes a settings asset and
 * restarts, or changes the live settings object, and then reads the derived value again. Several
 * values also depend on the device's platform, which the tests switch in the middle of a run. The
 * advert tests restart to tell what is stored in PlayerPrefs from what lives just for the run.
 */
#include "qor/core/settings.h"

#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "qor/core/ads_interop.h"
#include "qor/core/core_fixture.h"
#include "qor/core/debug.h"
#include "qor/dev_menu/hidden_menu_extension.h"
#include "qor/gui/canvas_constructor.h"

namespace Qor {
namespace {

using SettingsTest = CoreTest;
using AdsInteropTest = CoreTest;

TEST_F(SettingsTest, ABrokenAssetGivesTheBuiltInValues) {
    RestartWithSettings(R"("first_scene_name": "Shop", "transition_duration": "slow")");
    // The scene name in the asset is valid, yet it is given up as well: one member of the wrong
    // type discards the whole asset, not just itself.
    EXPECT_EQ(QorSettings::settings().first_scene_name, "MainMenu");
    EXPECT_EQ(QorSettings::settings().transition_duration, 0.5f);
    ExpectError("transition_duration");
}

TEST_F(SettingsTest, TheCatalogueIsThePlatformsAndOldRowsAreBroughtUpToDate) {
    RestartWithSettings(R"("android_products_SKU": [{"product": "SKU_ADMOB", "sku": "a"}])");
    const QorSettingsData& settings = QorSettings::settings();
    EXPECT_EQ(settings.products_SKU().at(0).ToString(), "SKU_ADMOB [a] Consumable and off ads");
    // The list is chosen by platform on each call, so the reference taken above gives other rows
    // now. The asset has none for this platform and built-in ones appear.
    Static<Device>().platform = Platform::MacOS;
    EXPECT_EQ(settings.products_SKU().at(0).sku, "com.brand.project_admob");
    Static<Device>().platform = Platform::Linux;
    EXPECT_TRUE(settings.products_SKU().empty());

    ProductProperties::SetProductNames({"Empty", "Gems"});
    // Old rows hold an index into the product names. Index 1 becomes "Gems"; index 2 is past the
    // end of the two names and gives a marked name instead of failing.
    for (const auto& [index, name] : {std::pair{1, "Gems"}, {2, "2_NotFound"}}) {
        ProductProperties row;
        row.productObsolete = index;
        row.OnAfterDeserialize();
        EXPECT_EQ(row.product, name);
    }
}

TEST_F(SettingsTest, PathsAreBuiltFromRootPlatformVersionAndLanguage) {
    QorSettingsData& settings = QorSettings::settings();
    const PathInfo web("https://host/a/b/", ".bin"), shared(".bin", false);
    const std::string local = Application::StreamingAssetsPath() + "/AndroidBundles/";

    EXPECT_EQ(web.Path(Language::English), "https://host/a/b/AndroidBundles/english.bin");
    settings.custom_global_assets_version = 0;
    // A custom version of 0 means none is set, and 100 is used in its place. Paths with a language
    // carry no version folder.
    EXPECT_EQ(web.Path(), "https://host/a/b/AndroidBundles/100/.bin");
    settings.custom_global_assets_version = 7;
    // A path without its own root is local and has no version, although 7 is set. Giving a global
    // storage path moves it to the web, and the version appears.
    EXPECT_EQ(shared.Path(), local + ".bin");
    settings.global_bundle_storage_path = "https://all/";
    EXPECT_EQ(shared.Path(), "https://all/AndroidBundles/7/.bin");

    settings.localized_local_storage = {Language::English};
    EXPECT_EQ(web.Path(Language::English), local + "english.bin");
    EXPECT_TRUE(web.IsLocal(Language::English) && web.IsSecureWeb(Language::Russian));
    // For a language stored locally just the last two parts of the path are kept, so "a/b/c" loses
    // "a/" while "b/c" stays whole. Russian is not local and keeps the full path.
    EXPECT_EQ(PathInfo("a/b/c", "").PathResource(Language::English), "b/cenglish");
    EXPECT_EQ(PathInfo("a/b/c", "").PathResource(Language::Russian), "a/b/crussian");
    EXPECT_EQ(PathInfo("b/c", "").PathResource(Language::English), "b/cenglish");
}

TEST_F(SettingsTest, AChannelFollowsItsDefaultUntilForcedAndTheMenuToggleRestoresIt) {
    QorSettings::settings().scene_loader_debug = true;
    QorDebugExtensions::Log(QorDebug::Game, "quiet");
    // Warnings and exceptions get through on a channel that is off; plain messages do not.
    QorDebugExtensions::Warning(QorDebug::Game, "loud");
    QorDebugExtensions::Exception(QorDebug::ADS, "show", std::logic_error("no fill"));
    EXPECT_EQ(Logged("quiet"), 0);
    EXPECT_EQ(Logged("Qor Game ► loud"), 1);
    ExpectError("Qor ADS ► show logic_error - no fill");

    QorDebugExtensions::SetEnabled(QorDebug::SceneLoader, false);
    EXPECT_FALSE(QorDebugExtensions::IsEnabled(QorDebug::SceneLoader));

    RectTransform& row = CanvasConstructor::CreateSimpleCanvas();
    // Builds the first registered extension's row by hand. std::get throws if that extension is of
    // another kind, so the debug toggle has to stay first.
    std::get<Action<RectTransform&>>(HiddenMenuExtensions::All().front().method)(row);
    const Ref<Toggle> debugQor = row.GetComponentInChildren<Toggle>();
    debugQor->SetIsOn(true);
    EXPECT_TRUE(QorDebugExtensions::IsEnabled(QorDebug::Analytics));
    // Switching off clears the forced values rather than forcing false: SceneLoader returns to the
    // true set at the top, not to the false set by SetEnabled.
    debugQor->SetIsOn(false);
    EXPECT_FALSE(QorDebugExtensions::IsEnabled(QorDebug::Analytics));
    EXPECT_TRUE(QorDebugExtensions::IsEnabled(QorDebug::SceneLoader));
}

TEST_F(AdsInteropTest, OnlyWhetherAdvertsWereRemovedSurvivesARestart) {
    using enum AdTypeFlags;
    const AdTypeFlags all = Small | Interstitial | Rewarded;
    struct Case {
        AdTypeFlags supported, minimum, set;
        int stored;
        AdTypeFlags restored;
        bool allowsMore;
    };
    // Storing 0 means adverts were removed, and the next run gets the minimum limited to what is
    // supported: Rewarded | AppOpen gives Rewarded, as AppOpen is not in all. Any other stored
    // value brings back the full supported set, so 6 restores all three kinds.
    for (const Case& each : {Case{all, None, Interstitial | Rewarded, 6, all, true},
                             Case{all, Small, None, 0, Small, false},
                             Case{all, Rewarded | AppOpen, None, 0, Rewarded, false},
                             Case{Small | Interstitial, Small | Rewarded, None, 0, Small, false}}) {
        SCOPED_TRACE(static_cast<int>(each.minimum));
        // The removal is stored, so without this it would carry over into the next case.
        PlayerPrefs::DeleteAll();
        Restart();
        AdsInterop::InitAndGetAd(each.supported, each.minimum);
        AdsInterop::SetEnabledAds(each.set);
        EXPECT_EQ(PlayerPrefs::GetInt("typesadsavailable", -1), each.stored);
        EXPECT_EQ(AdsInterop::AllowAdditionalAd(), each.allowsMore);

        Restart();
        AdsInterop::InitAndGetAd(each.supported, each.minimum);
        EXPECT_EQ(AdsInterop::enabledAds(), each.restored);
        EXPECT_EQ(AdsInterop::AllowAdditionalAd(), each.allowsMore);
    }
}

TEST_F(AdsInteropTest, OnlyTheFullScreenEventRepeatsItself) {
    AdsInterop::OnEnabledAdsChanged() += [this](AdTypeFlags) { calls.push_back("enabled"); };
    AdsInterop::OnMuteSoundsChanged() += [this](bool) { calls.push_back("mute"); };
    AdsInterop::OnFullscreenAdVisibilityChanged() += [this](bool) { calls.push_back("screen"); };
    for (int i = 0; i < 2; ++i) {
        AdsInterop::SetEnabledAds(AdTypeFlags::Interstitial);
        AdsInterop::SetMuteSounds(true);
        AdsInterop::SetFullscreenAdVisible(false);
    }
    EXPECT_EQ(calls, (Calls{"enabled", "mute", "screen", "screen"}));

    EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
    Static<Device>().platform = Platform::Windows;
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

} // namespace
} // namespace Qor
