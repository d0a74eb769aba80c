#pragma once

#include <memory>
#include <string>

#include "qor/localization/localization_storage.h"
#include "qor/localization/localization_text.h"

namespace Qor {

/// Texts by key and sounds by name, in the current language. Whatever is missing is logged and
/// answered with a default; nothing throws.
class LocalizationManager {
public:
    static constexpr std::string_view earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from "
        "the initialization scene.";

    /// A target of `None` means the detected language.
    static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target);

    static Language GetLanguage();
    static void SetLanguage(Language lang);
    /// Raised each time a language is made ready.
    static SafeEvent<Action<Language>>& OnLanguageLoaded();

    static std::string GetString(std::string_view key,
                                 std::string_view defaultText = LocalizationText::empty);
    /// For a text that may well be missing: logs nothing.
    static std::optional<std::string> FindString(std::string_view key);
    /// The language of the loaded table, which lags behind while another is downloaded.
    static Language loaded_text_lang();
    /// Starts loading the language's table, where the settings ask for tables.
    static void InitLanguageText(Language lang);
    /// Takes a loaded table, or after a failure turns to the main language's.
    static void ResultLoadTextHandler(std::optional<LocalizationText> result, bool successfully,
                                      Language lang);
    static std::string FileExtension(TextFormat format);

    /// Whatever the name's case; the language's own clips come first.
    static Ref<AudioClip> GetSound(std::string_view name);
    /// The same for a sound that may well be missing: logs nothing.
    static Ref<AudioClip> FindSound(std::string_view name);
    static void AddSound(Ref<AudioClip> clip, bool multilanguage);
};

/// An older way to the sounds.
class LanguageAudio {
public:
    static Ref<AudioClip> GetSoundByName(std::string_view name, bool /*multilanguage*/) {
        return LocalizationManager::GetSound(name);
    }
};

} // namespace Qor
