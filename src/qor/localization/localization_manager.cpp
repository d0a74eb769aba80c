/*
 * Keeps the sound storage and one loaded text table in a shared State and answers lookups from
 * them. A change of language goes to the storage, which comes back through InitLanguageText to
 * load the matching table; the result arrives in OnTableLoaded. Initialize has to run first, since
 * without a storage a language cannot be set nor a sound fetched or added. The previous table goes
 * on answering until a new one has been parsed.
 */
#include "qor/localization/localization_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/statics.h"
#include "qor/core/settings.h"
#include "qor/localization/loadable_lang_text.h"
#include "qor/localization/localization_log.h"

namespace Qor {
namespace {

struct State {
    std::unique_ptr<LocalizationStorage> storage;
    std::optional<LocalizationText> localization_text;
    Language wantedText = Language::None; ///< The table asked for last.
};

bool UsesTables() {
    return QorSettings::settings().locale_text_format != TextFormat::None;
}

/// Downloads end in any order, and the table of a language given up meanwhile must not win.
void OnTableLoaded(std::optional<LocalizationText> result, bool successfully, Language lang) {
    // If French and then German are asked for, a French result that arrives last is dropped here.
    // A late French failure is dropped too, so it cannot start the fallback.
    if (lang != Static<State>().wantedText) return;
    LocalizationManager::ResultLoadTextHandler(std::move(result), successfully, lang);
}

} // namespace

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler,
                                     Language target) {
    // The storage is put in place before its InitLanguage runs, because listeners told of the new
    // language may already ask this class for sounds. A null handler removes the current storage
    // and stops here.
    const auto& storage = Static<State>().storage = std::move(storage_handler);
    if (!storage) return;
    if (target == Language::None) {
        storage->InitLanguage();
    } else {
        storage->InitLanguage(target);
    }
}

Language LocalizationManager::GetLanguage() {
    const auto& storage = Static<State>().storage;
    return storage ? storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language lang) {
    if (const auto& storage = Static<State>().storage) return storage->InitLanguage(lang);
    LocalizationLog.Error("You try to set the language [{}] early. {}", lang, earlyTryMessage);
}

SafeEvent<Action<Language>>& LocalizationManager::OnLanguageLoaded() {
    return LocalizationStorage::OnLanguageLoaded();
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defaultText) {
    if (const auto& table = Static<State>().localization_text) return table->Get(key, defaultText);
    // Without tables in the settings, the default is the normal answer and no error is due.
    if (UsesTables()) {
        LocalizationLog.Error("You try to get the string [{}] early. {}", key, earlyTryMessage);
    }
    return std::string(defaultText);
}

std::optional<std::string> LocalizationManager::FindString(std::string_view key) {
    const auto& table = Static<State>().localization_text;
    if (!table) return std::nullopt;
    // Searches the data directly, because LocalizationText::Get would log a missing key.
    const auto found = std::ranges::find(table->data, key, &LocalTextData::key);
    return found == table->data.end() ? std::nullopt : std::optional(found->text);
}

Language LocalizationManager::loaded_text_lang() {
    const auto& table = Static<State>().localization_text;
    return table ? table->loaded_lang : Language::None;
}

void LocalizationManager::InitLanguageText(Language lang) {
    // Recorded even when nothing needs loading. With French loaded and German under way, a return
    // to French ends on the next line, yet the German table is now refused when it arrives.
    Static<State>().wantedText = lang;
    if (!UsesTables() || loaded_text_lang() == lang) return;
    const QorSettingsData& settings = QorSettings::settings();
    std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                       &OnTableLoaded, lang)
        ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::optional<LocalizationText> result,
                                                bool successfully, Language lang) {
    if (successfully && result) {
        // The parsed document can carry a loaded_lang of its own; the language that was asked for
        // replaces it, as InitLanguageText compares against it to skip a reload.
        result->loaded_lang = lang;
        Static<State>().localization_text = std::move(result);
        return;
    }
    // The main language becomes the wanted one, so its table passes OnTableLoaded. If its own
    // table fails, the chain ends here instead of repeating. The storage and its sounds stay with
    // the language that was chosen.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    LocalizationLog.Warning("Text file for {} not found !", lang);
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    if (IsJson(format)) return ".json";
    return IsXml(format) ? ".xml" : "";
}

Ref<AudioClip> LocalizationManager::GetSound(std::string_view name) {
    const auto& storage = Static<State>().storage;
    Ref<AudioClip> clip;
    if (!storage) {
        LocalizationLog.Error("You try to get the AudioClip [{}] early. {}", name, earlyTryMessage);
    } else if (!storage->TryGetSoundLang(name, clip) && !storage->TryGetSoundNonLang(name, clip)) {
        LocalizationLog.Error("Sound [{}] not found!", name);
    }
    return clip;
}

Ref<AudioClip> LocalizationManager::FindSound(std::string_view name) {
    const auto& storage = Static<State>().storage;
    Ref<AudioClip> clip;
    // The second result can be ignored: a miss leaves the clip null, and that is what the caller
    // gets.
    if (storage && !storage->TryGetSoundLang(name, clip)) storage->TryGetSoundNonLang(name, clip);
    return clip;
}

void LocalizationManager::AddSound(Ref<AudioClip> clip, bool multilanguage) {
    const auto& storage = Static<State>().storage;
    // Tested before the storage, since the message for a missing storage reads the clip's name.
    if (!clip) {
        LocalizationLog.Error("You try to add the NULL AudioClip");
    } else if (!storage) {
        LocalizationLog.Error("You try to add the AudioClip [{}] early. {}", clip->Name(),
                              earlyTryMessage);
    } else {
        // With LocalizationResources, a clip added to the language's table lasts until the next
        // change of language, which clears that table.
        storage->AddSound(*clip,
                          multilanguage ? storage->language_sounds : storage->nonlanguage_sounds);
    }
}

} // namespace Qor
