/*
 * Looks clips up by lower-case name and carries out the closing steps of a language change. The
 * event lives in static state, not in a storage, so subscriptions outlast the replacement of one
 * storage by another.
 */
#include "qor/localization/localization_storage.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "qor/localization/localization_log.h"
#include "qor/localization/localization_manager.h"

namespace Qor {
namespace {

struct State {
    SafeEvent<Action<Language>> languageLoaded;
};

bool Find(const LocalizationStorage::SoundTable& table, std::string_view name,
          Ref<AudioClip>& clip) {
    const auto found = table.find(ToLower(name));
    // Overwrites the caller's clip on a miss as well, so no earlier value survives.
    clip = found == table.end() ? nullptr : found->second;
    return found != table.end();
}

} // namespace

SafeEvent<Action<Language>>& LocalizationStorage::OnLanguageLoaded() {
    return Static<State>().languageLoaded;
}

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Ref<AudioClip>& clip) const {
    return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Ref<AudioClip>& clip) const {
    return Find(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(AudioClip& clip, SoundTable& table) {
    // Click and click share one key. emplace leaves the first clip in place and reports false for
    // the second.
    if (table.emplace(ToLower(clip.Name()), clip).second) return;
    QorDebugExtensions::Exception(QorDebug::Localization, "Can't add sound [" + clip.Name() + "]",
                                  std::invalid_argument("There is a sound of that name already."));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set first, so that listeners who ask for the language get the new one. The event does not
    // wait for the text table, which may still be the old one when they run.
    loaded_lang = lang;
    if (lang == Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

} // namespace Qor
