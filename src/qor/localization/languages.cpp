/*
 * Answers which languages the project offers and which one to use. The current language and the
 * notice of its change belong to LocalizationManager, to which the calls here are passed on.
 * DetectLanguage joins the other sources: the saved choice, the device's language, a close
 * substitute for it and the project's main language, in that order.
 */
#include "qor/localization/languages.h"

#include <algorithm>

#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "qor/core/next_frame_call.h"
#include "qor/core/settings.h"
#include "qor/core/text_utils.h"
#include "qor/localization/localization_log.h"
#include "qor/localization/localization_manager.h"

namespace Qor {
namespace {

int IndexOf(const std::vector<Language>& languages, Language lang) {
    const auto found = std::ranges::find(languages, lang);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

Language AskAndroidLocale() {
    // An unknown name and a failed call both end in English.
    try {
        return Utils::ToEnum(Application::AndroidLocaleLanguage(), Language::English);
    } catch (const std::exception&) {
        return Language::English;
    }
}

} // namespace

const std::vector<Language>& Languages::available_languages() {
    return QorSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
    return IndexOf(available_languages(), lang) >= 0;
}

int Languages::IndexOfLocalStorage(Language lang) {
    // None is never found, even if the list should hold it.
    if (lang == Language::None) return -1;
    return IndexOf(QorSettings::settings().localized_local_storage, lang);
}

Language Languages::GetLanguage() {
    return LocalizationManager::GetLanguage();
}

std::string Languages::GetLanguageName() {
    return EnumName(GetLanguage());
}

void Languages::SetLanguage(Language lang) {
    LocalizationLog.Log("SetLanguage: {}", lang);
    LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view name) {
    // The name has to match exactly. One that is unknown or not available changes nothing.
    for (const Language lang : available_languages()) {
        if (EnumName(lang) == name) return SetLanguage(lang);
    }
}

void Languages::SaveSetting(Language lang) {
    // Saved as a number that DetectLanguage casts back, so renumbering Language would change the
    // meaning of saved choices.
    PlayerPrefs::SetInt(settings_lang_pref, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

SafeEvent<Action<Language>>& Languages::OnLangChange() {
    return LocalizationManager::OnLanguageLoaded();
}

Language Languages::GetMainLanguage() {
    // The test for an empty list also protects the call to front().
    const bool english = available_languages().empty() || IsAvailable(Language::English);
    return english ? Language::English : available_languages().front();
}

Language Languages::GetNextLanguage() {
    const std::vector<Language>& languages = available_languages();
    const Language current = GetLanguage();
    const int index = IndexOf(languages, current);
    // With three languages, index 2 leads to (2 + 1) % 3 = 0, the first again. An empty list gives
    // index -1, so there is no division by zero.
    return index < 0 ? current : languages[(index + 1) % languages.size()];
}

Language Languages::DetectLanguage(bool checkAvailable) {
    const auto saved = static_cast<Language>(PlayerPrefs::GetInt(settings_lang_pref));
    // A saved language that the project no longer offers is passed over.
    if (saved != Language::None && IsAvailable(saved)) return saved;

    const Language device = GetSystemLanguage();
    // Without `checkAvailable` the device's language is returned even if the project lacks it.
    if (!checkAvailable || IsAvailable(device)) return device;

    // A Ukrainian device gets Russian if the project has it. If the project has only English,
    // GetMainLanguage answers English.
    const Language close = GetOverrideLanguage(device);
    return IsAvailable(close) ? close : GetMainLanguage();
}

Language Languages::GetOSLanguage() {
    const SystemLanguage system = Application::SystemLanguage();
    // Only Android has a second source to ask when the engine does not know the language.
    if (system == SystemLanguage::Unknown && Application::Platform() == Platform::Android) {
        return AskAndroidLocale();
    }
    // The cast relies on both enums giving a language the same number.
    return FinlterNotSupported(static_cast<Language>(system));
}

Language Languages::GetSystemLanguage() {
    const Language lang = GetOSLanguage();
    LocalizationLog.Log("Device language is {}", lang);
    return lang;
}

// DetectLanguage asks for this only when the device's language is not available, so a project with
// Ukrainian keeps it.
Language Languages::GetOverrideLanguage(Language target) {
    using enum Qor::Language;
    const bool readsRussian =
        target == Belarusian || target == Latvian || target == Lithuanian || target == Ukrainian;
    return readsRussian ? Russian : target;
}

Language Languages::FinlterNotSupported(Language target) {
    // Cast back to tell apart the two Chinese variants, which both become Chinese. Catalan becomes
    // Spanish here, before availability is checked.
    switch (static_cast<SystemLanguage>(target)) {
        case SystemLanguage::Catalan: return Language::Spanish;
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return Language::Chinese;
        default: return target;
    }
}

bool Languages::IsMuslim() {
    using enum Qor::Language;
    // Goes by the device's language, so the language chosen in the game does not affect the
    // answer.
    const Language device = GetOSLanguage();
    return device == Arabic || device == Indonesian || device == Turkish || device == Kazakh;
}

} // namespace Qor
