#include "qor/core/editor_settings.h"

#include "engine/core/statics.h"
#include "qor/core/asset_utils.h"

namespace Qor {
namespace {

constexpr std::string_view settingsPath = "CustomSettings/EditorQorSettings";

struct State {
    Ref<EditorQorSettingsData> settings;
};

} // namespace

const EditorQorSettingsData* EditorQorSettings::settings() {
    Init();
    return Static<State>().settings.Get();
}

void EditorQorSettings::Init() {
    Ref<EditorQorSettingsData>& settings = Static<State>().settings;
    if (settings || !Utils::isEditor()) return;
    settings = EditorBridge::LoadAssetAtPathOrFindType<EditorQorSettingsData>(settingsPath);
    if (!settings) settings = Utils::CreateScriptableAsset<EditorQorSettingsData>(settingsPath);
}

} // namespace Qor
