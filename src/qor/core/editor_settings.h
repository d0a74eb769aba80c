#pragma once

#include <string>

#include "engine/device/device.h"
#include "engine/scene/asset.h"
#include "qor/namespaces.h"

namespace Qor {

/// Marks a field that an editor would offer as a choice of content bundles. It has no effect on
/// the game.
struct BundleIndexAttribute {};

/// The settings that count only in an editor.
class EditorQorSettingsData : public Asset {
public:
    /// Content is taken from `path_buffer_bundles` rather than downloaded.
    bool always_local_url_in_editor = true;
    bool project_visualisation = true;
    bool check_version_plinthor = true;
    bool allow_asset_bundles_in_editor = false;
    std::string path_buffer_bundles = "build/bundles";
    std::string path_reses_assetbundles = "assets/Bundles";
    std::string name_multilanguage_sounds_folder = "MultiLanguage";
    std::string name_nonlanguage_sounds_folder = "NonLanguage";
    std::string cis_application_name;
    std::string path_game_folder = "src/game";
    Platform target_editor_platform = Platform::Android;
    std::string android_keystore_path;
    std::string android_keystore_enter_pass;
    std::string android_keystore_alias_pass;

    CLASS_FIELDS(EditorQorSettingsData, Asset, always_local_url_in_editor, project_visualisation,
                 check_version_plinthor, allow_asset_bundles_in_editor, path_buffer_bundles,
                 path_reses_assetbundles, name_multilanguage_sounds_folder,
                 name_nonlanguage_sounds_folder, cis_application_name, path_game_folder,
                 target_editor_platform, android_keystore_path, android_keystore_enter_pass,
                 android_keystore_alias_pass);
};

/// The asset "CustomSettings/EditorQorSettings", kept for the run once loaded.
class EditorQorSettings {
public:
    /// Null outside the editor.
    static const EditorQorSettingsData* settings();
    /// In the editor, loads the settings or makes them; elsewhere does nothing.
    static void Init();
};

namespace Linker {
using Qor::EditorQorSettingsData;
}

} // namespace Qor
