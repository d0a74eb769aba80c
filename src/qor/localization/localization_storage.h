#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/ref.h"
#include "qor/localization/languages.h"

namespace Engine {
class AudioClip;
}

namespace Qor {

/// Holds the current language's sound clips and those that need no language. A subclass knows
/// where they come from.
class LocalizationStorage {
public:
    /// Clips by their names in lower case.
    using SoundTable = std::unordered_map<std::string, Ref<AudioClip>>;

    virtual ~LocalizationStorage() = default;

    /// Raised each time a language is made ready.
    static SafeEvent<Action<Language>>& OnLanguageLoaded();

    /// Makes the detected language ready, or the one given.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language lang) = 0;
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }

    virtual bool TryGetSoundLang(std::string_view name, Ref<AudioClip>& clip) const;
    /// With no such clips at all it answers true and no clip, so that a game without sounds is
    /// spared the errors.
    virtual bool TryGetSoundNonLang(std::string_view name, Ref<AudioClip>& clip) const;

    /// A second clip of the same name is refused with an error.
    static void AddSound(AudioClip& clip, SoundTable& table);

    SoundTable language_sounds;
    SoundTable nonlanguage_sounds;

protected:
    /// Starts loading the language's texts, saves the choice if asked to, and announces it.
    void SetReadyLanguage(Language lang, bool save);

    Language loaded_lang = Language::None;
};

} // namespace Qor
