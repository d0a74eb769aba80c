/*
 * Loads the project's settings on first use and answers questions that depend on more than one
 * value, such as the platform's catalogue or the content version. The data and the progress switch
 * share one static state, so whichever is asked for first triggers the load. The switch starts off
 * and is held in memory only.
 */
#include "qor/core/settings.h"

#include "engine/core/statics.h"
#include "qor/core/asset_utils.h"
#include "qor/core/editor_settings.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/store/const_settings.h"

namespace Qor {
namespace {

constexpr std::string_view settingsPath = "ProjectSettings";

// Tries the stored asset, then a newly made one, then a plain instance with the built-in values,
// so callers get settings even when no asset can be made.
QorSettingsData& LoadSettings() {
    Ref<QorSettingsData> data = Resources::Load<QorSettingsData>(settingsPath);
    if (!data) data = Utils::CreateScriptableAsset<QorSettingsData>(settingsPath, true);
    return data ? *data : *Resources::Create<QorSettingsData>();
}

struct State {
    QorSettingsData& container = LoadSettings();
    bool isUnlockedProgress = false;
};

void ToggleUnlockProgressInHiddenMenu(CanvasConstructor::ChangeToggle&, bool enabled) {
    Static<State>().isUnlockedProgress = enabled;
}

} // namespace

// The caller gets copies, so changing a row of the result does not change the settings. The editor
// uses the Android catalogue.
std::vector<ProductProperties> QorSettingsData::products_SKU() const {
    switch (Application::Platform()) {
        case Platform::MacOS:
        case Platform::iOS: return ios_products_SKU;
        case Platform::Editor:
        case Platform::Windows:
        case Platform::Android: return android_products_SKU;
        default: return {};
    }
}

std::uint32_t QorSettingsData::global_assets_version() const {
    switch (custom_global_assets_version) {
        case PathInfo::without_version_folder: return 1;
        case 0: return ConstSettings::GetVersionNumber();
        default: return custom_global_assets_version;
    }
}

std::string QorSettingsData::global_assets_version_folder() const {
    // With a custom value of 0 the folder is named after the application's version number, not
    // "0".
    const bool versioned = custom_global_assets_version != PathInfo::without_version_folder;
    return versioned ? std::to_string(global_assets_version()) : "";
}

void QorSettingsData::OnEnable() {
    for (ProductProperties& row : android_products_SKU) row.OnAfterDeserialize();
    for (ProductProperties& row : ios_products_SKU) row.OnAfterDeserialize();
}

QorSettingsData& QorSettings::settings() {
    return Static<State>().container;
}

bool QorSettings::AllowedAssetBundles() {
    const EditorQorSettingsData* editor = EditorQorSettings::settings();
    // Without editor settings the project's own switch decides alone; with them, either switch can
    // forbid bundles.
    return settings().asset_bundle_storage_enabled &&
           (!editor || editor->allow_asset_bundles_in_editor);
}

bool QorSettings::isUnlockedProgress() {
    return Static<State>().isUnlockedProgress;
}

void QorSettings::AddUnlockProgressToHiddenMenu(RectTransform& parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress(),
                                 &ToggleUnlockProgressInHiddenMenu);
}

} // namespace Qor
