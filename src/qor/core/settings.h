#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/asset.h"
#include "qor/audio/audio_group_settings.h"
#include "qor/core/ad_type_flags.h"
#include "qor/core/path_info.h"
#include "qor/localization/text_format.h"
#include "qor/purchases/product_properties.h"
#include "qor/scenes/transition_method.h"

namespace Engine {
class RectTransform;
}

namespace Qor {

/// Every switch and default of the framework; the asset "ProjectSettings" overrides these values.
class QorSettingsData : public Asset {
public:
    std::string android_policy_url = "https://www.example.com/privacy/android";
    std::string ios_policy_url = "https://www.example.com/privacy/ios";
    std::string android_terms_url = "https://www.example.com/terms/android";
    std::string ios_terms_url = "https://www.example.com/terms/ios";

    std::string maker_home_url = "https://www.example.com/";
    std::string maker_data_url = "https://data.example.com/";
    std::string maker_data_alternative_url = "https://data2.example.com/";
    std::string maker_data_folder_url = "https://data.example.com/files/";
    /// The stores' hosts, each without a slash at its end.
    std::string android_store_url = "https://play.example.com";
    std::string ios_store_url = "https://apps.example.com";
    std::string ios_lookup_url = "https://lookup.example.com";

    /// The digits that open the developer menu on a device; nothing opens it while this is empty.
    std::string hidden_menu_access_code;

    bool billing_manager_debug = false;
    std::vector<ProductProperties> android_products_SKU{
        {"SKU_ADMOB", "admob", ProductType::NonConsumable, true},
        {"SKU_PREMIUM", "premium", ProductType::NonConsumable, true}};
    std::vector<ProductProperties> ios_products_SKU{
        {"SKU_ADMOB", "com.brand.project_admob", ProductType::NonConsumable, true},
        {"SKU_PREMIUM", "com.brand.project_premium", ProductType::NonConsumable, true}};

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    std::vector<AudioGroupSettings> audio_groups{
        {false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f; ///< Seconds, for each of a transition's two fades.
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path; ///< Empty for no movie.
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Language> available_languages{Language::English, Language::Russian};
    /// The languages whose tables ship with the application even when the others are downloaded.
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::None; ///< `None` switches text tables off.
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    /// 0 follows the application's version.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    int asset_bundle_request_timeout = 30; ///< Seconds.
    std::vector<PathInfo> asssetbundle_pathes;

    /// The adverts that stay after a purchase has removed the others.
    AdTypeFlags keep_ad_after_purchase = AdTypeFlags::None;
    bool interstitial_ad_startup_delay = true;

    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true; ///< See `AwakeStatic`.
    Key resized_capture_hotkey = Key::F12;
    bool locking_capture_aspects = false;

    CLASS_FIELDS(QorSettingsData, Asset, android_policy_url, ios_policy_url, android_terms_url,
                 ios_terms_url, maker_home_url, maker_data_url, maker_data_alternative_url,
                 maker_data_folder_url, android_store_url, ios_store_url, ios_lookup_url,
                 hidden_menu_access_code, billing_manager_debug, android_products_SKU,
                 ios_products_SKU, click_btn_sound, audio_controller_debug, audio_standard_lang,
                 audio_groups, scene_loader_debug, transition_duration, first_scene_name,
                 video_player_scene_name, splash_video_path, transition_method, available_languages,
                 localized_local_storage, locale_text_format, localized_text_path,
                 asset_bundle_storage_enabled, global_bundle_storage_path,
                 custom_global_assets_version, asset_bundle_request_timeout, asssetbundle_pathes,
                 keep_ad_after_purchase, interstitial_ad_startup_delay, experimental_logic,
                 portrait_orientation_only, static_awake_initialization, resized_capture_hotkey,
                 locking_capture_aspects);

    /// The catalogue of the running platform; empty where there is no store.
    std::vector<ProductProperties> products_SKU() const;
    std::uint32_t global_assets_version() const;
    /// Empty when content is not kept in version folders.
    std::string global_assets_version_folder() const;

private:
    void OnEnable() override;
};

/// The framework's way to its settings.
class QorSettings {
public:
    /// Loaded on first use and kept for the run. Once loaded, any thread may read it.
    static QorSettingsData& settings();
    /// Loads the settings now. Without the asset, the built-in values are used.
    static void Init() { settings(); }

    static bool AllowedAssetBundles();

    /// A developer's switch, for a game to open everything up.
    static bool isUnlockedProgress();
    static void AddUnlockProgressToHiddenMenu(RectTransform& parent);
};

namespace Linker {
using ProjectSettingsContainer = QorSettingsData;
}

} // namespace Qor
