#pragma once

#include <string>
#include <vector>

#include "engine/core/enums.h"
#include "qor/core/safe_event.h"

namespace Qor {

/// Up to Vietnamese, the numbers are the engine's. The preferences hold them.
NAMED_ENUM(Language, None, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
           Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
           Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
           Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai,
           Turkish, Ukrainian, Vietnamese, Hindi = 50, Filipino, Kazakh, Taiwanese);

/// Chooses the language from the player's choice, the device and what the project offers.
class Languages {
public:
    using Language = Qor::Language;

    static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    /// The place among the languages whose tables ship with the app, or -1.
    static int IndexOfLocalStorage(Language lang);
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

    static Language GetLanguage();
    static std::string GetLanguageName();
    static void SetLanguage(Language lang);
    /// Does nothing unless an available language has exactly this name.
    static void SetLanguageByName(std::string_view name);
    static void SaveSetting(Language lang);
    /// The same event as `LocalizationManager::OnLanguageLoaded`.
    static SafeEvent<Action<Language>>& OnLangChange();

    /// The language to fall back on: English where it is available.
    static Language GetMainLanguage();
    /// The available language after the current one, going round.
    static Language GetNextLanguage();
    /// The saved choice, else the device's language or one close to it, else the main language.
    static Language DetectLanguage(bool checkAvailable);

    /// The device's language. It may be a number with no name, when the device cannot tell.
    static Language GetOSLanguage();
    /// The same, and logs it.
    static Language GetSystemLanguage();
    /// The language that speakers of `target` are most likely to read as well.
    static Language GetOverrideLanguage(Language target);
    /// Folds the variants that are not told apart into one language.
    static Language FinlterNotSupported(Language target);
    static bool IsMuslim();
};

} // namespace Qor
