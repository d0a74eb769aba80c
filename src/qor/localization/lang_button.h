#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "qor/localization/language_text.h"

namespace Qor::Localization {

/// Shows the current language's flag on its object's image, and its caption in that language.
class LangButton : public LocalizedComponent {
public:
    std::vector<Ref<Sprite>> lang_array; ///< Each is named after its language.
    Ref<GameObject> parentSettings;      ///< Hidden when there is nothing to choose.
    Ref<Transform> toggles_parrent;
    Ref<Template> toggle_template;
    Ref<Text> language_text; ///< Optional.
    CLASS_FIELDS(LangButton, LocalizedComponent, lang_array, parentSettings, toggles_parrent,
                 toggle_template, language_text);

    static std::string GetLangText(Language lang);

    void ParseIcons();
    /// None, with an error logged, when there is no such flag.
    Ref<Sprite> GetLangSprite(Language lang) const;
    void SetSprite(Language lang);
    Ref<Image> GetButtonImage() const { return _img; }

    /// Replaces the children of `toggles_parrent` with one toggle for each flag.
    void SpawnToggles();

    void Refresh(Language language) override { SetSprite(language); }

private:
    void Awake() override;
    void SpawnToggle(Language lang, Ref<Sprite> flag) const;

    std::map<Language, size_t> _lang_icons; ///< Places in `lang_array`.
    Ref<Image> _img;
};

/// Chooses one language by the toggle on its object. Hidden when the project lacks that language.
class LangToggle : public Component {
public:
    Language lang = Language::None;
    CLASS_FIELDS(LangToggle, Component, lang);

private:
    void Awake() override;
    void OnValueChanged(bool isOn);
};

} // namespace Qor::Localization
