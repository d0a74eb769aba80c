/*
 * Fills the two sound tables from resource folders and installs this storage at start-up. Clips
 * that need no language are loaded once, in the constructor, while InitLanguage replaces the
 * language's own and then hands over to SetReadyLanguage.
 */
#include "qor/localization/localization_resources.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"
#include "qor/core/awake_static.h"
#include "qor/core/settings.h"
#include "qor/localization/localization_log.h"
#include "qor/localization/localization_manager.h"

namespace Qor {
namespace {

void Fill(LocalizationStorage::SoundTable& table, std::string_view folder) {
    // Without this, AddSound would refuse the new language's clips wherever the old language had
    // the same names.
    table.clear();
    for (const auto& clip : Resources::LoadAll<AudioClip>(folder)) {
        LocalizationStorage::AddSound(*clip, table);
    }
}

} // namespace

LocalizationResources::LocalizationResources() {
    Fill(nonlanguage_sounds, nonlanguage_path);
}

void LocalizationResources::InitLanguage() {
    InitLanguage(Languages::DetectLanguage(true));
}

void LocalizationResources::InitLanguage(Language lang) {
    if (lang == loaded_lang) return;
    if (!Languages::IsAvailable(lang)) {
        LocalizationLog.Error("Language are not available for project {}", lang);
        // Announces the current language again without saving it; when none is loaded yet, nothing
        // is announced.
        return SetReadyLanguage(loaded_lang, false);
    }
    // For French the folder is Sounds/MultiLanguage/French/.
    Fill(language_sounds, fmt::format("{}{}/", multilanguage_path, lang));
    LocalizationLog.Log("Initialization resources for {}", lang);
    SetReadyLanguage(lang, true);
}

void InitLocalization::Init() {
    AwakeStatic::Done(typeid(InitLocalization));
    if (QorSettings::settings().asset_bundle_storage_enabled) return;
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Language::None);
}

} // namespace Qor
