/*
 * Shows the current language as a flag and caption and lets the player pick another. Awake finds
 * the image and has ParseIcons index the flags by language, which has to happen before Refresh can
 * set a sprite. SpawnToggles makes one toggle for each indexed flag, and the LangToggle on it
 * passes the player's choice to Languages::SetLanguage.
 */
#include "qor/localization/lang_button.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/toggle.h"
#include "qor/core/text_utils.h"
#include "qor/localization/localization_log.h"

namespace Qor::Localization {

std::string LangButton::GetLangText(Language lang) {
    switch (lang) {
        case Language::Belarusian: return "Мова: Беларуская";
        case Language::Catalan: return "Idioma: català";
        case Language::Chinese: return "语言中文";
        case Language::Czech: return "Jazyk: čeština";
        case Language::Danish: return "Sprog: dansk";
        case Language::Dutch: return "Taal: Nederlands";
        case Language::Finnish: return "Suomalainen";
        case Language::French: return "Langue: Française";
        case Language::German: return "Sprache: Deutsche";
        case Language::Greek: return "ελληνική γλώσσα";
        case Language::Indonesian: return "Bahasa: Indonesia";
        case Language::Italian: return "lingua italiana";
        case Language::Japanese: return "日本語";
        case Language::Korean: return "언어 한국어";
        case Language::Norwegian: return "Norsk språk";
        case Language::Polish: return "Język: Polski";
        case Language::Portuguese: return "Idioma: Portugues";
        case Language::Romanian: return "limba română";
        case Language::Russian: return "Язык: Русский";
        case Language::Spanish: return "Lengua: Española";
        case Language::Turkish: return "Dil Türkçe";
        case Language::Ukrainian: return "Мова: Українська";
        case Language::Vietnamese: return "Tiếng việt";
        case Language::Hindi: return "भाषा हिंदी";
        // Languages without a caption of their own, English among them, get their enum name after
        // "Language: ".
        default: return "Language: " + EnumName(lang);
    }
}

void LangButton::ParseIcons() {
    _lang_icons.clear();
    for (size_t i = 0; i < lang_array.size(); ++i) {
        if (!lang_array[i]) continue;
        const std::string& name = lang_array[i]->Name();
        // None stands for a failed match. When two sprites name the same language, the later one
        // wins.
        if (const auto lang = Utils::ToEnum(name, Language::None); lang != Language::None) {
            _lang_icons[lang] = i;
        } else {
            LocalizationLog.Error("Icon Key should be language name, but is: {}", name);
        }
    }
}

Ref<Sprite> LangButton::GetLangSprite(Language lang) const {
    const auto found = _lang_icons.find(lang);
    // The index is only as good as the last ParseIcons. If `lang_array` has shrunk since, at()
    // throws instead of reading past the end.
    if (found != _lang_icons.end()) return lang_array.at(found->second);

    LocalizationLog.Error("Language icon not found for name: {}", lang);
    return nullptr;
}

void LangButton::SetSprite(Language lang) {
    // Without a flag the old picture stays, but the caption still changes.
    if (const Ref<Sprite> flag = GetLangSprite(lang)) _img->SetSprite(flag);
    if (language_text) language_text->SetText(GetLangText(lang));
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_template) return;
    // Covers a call made before Awake has filled the index.
    if (_lang_icons.empty()) ParseIcons();

    // With their parent off, the toggles wake only once they know their languages.
    GameObject& parent = toggles_parrent->GetGameObject();
    const bool wasActive = parent.IsActiveSelf();
    parent.SetActive(false);
    for (const Transform* old : toggles_parrent->Children()) {
        // Switched off as well, so that old toggles do not wake with the parent if Destroy takes
        // effect later.
        old->GetGameObject().SetActive(false);
        Destroy(old->GetGameObject());
    }
    // The map sorts by enum value, so the toggles follow the order of Language and not that of
    // `lang_array`.
    for (const auto& [lang, index] : _lang_icons) SpawnToggle(lang, lang_array.at(index));
    parent.SetActive(wasActive);
}

void LangButton::Awake() {
    _img = GetComponent<Image>();
    ParseIcons();
    if (parentSettings && Languages::available_languages().size() <= 1) {
        parentSettings->SetActive(false);
    }
}

// SpawnToggles has checked the template and the parent. A copy without a Toggle stays as a plain
// named object.
void LangButton::SpawnToggle(Language lang, Ref<Sprite> flag) const {
    const Ref<GameObject> object = Instantiate(*toggle_template, toggles_parrent);
    object->SetName(EnumName(lang));
    object->GetTransform().SetLocalScale(Vector3(1));

    const Ref<Toggle> toggle = object->GetComponent<Toggle>();
    if (!toggle) return;
    if (auto* image = dynamic_cast<Image*>(toggle->TargetGraphic().Get())) image->SetSprite(flag);
    // Has to be set while the parent is off, since LangToggle::Awake reads it.
    if (const auto choice = object->GetComponent<LangToggle>()) choice->lang = lang;
    if (const auto group = toggles_parrent->GetComponent<ToggleGroup>()) toggle->SetGroup(group);
}

void LangToggle::Awake() {
    // A flag whose language the project lacks still gets a toggle, which hides itself here and
    // never listens for changes.
    if (!Languages::IsAvailable(lang)) return GetGameObject().SetActive(false);

    Toggle& toggle = *GetComponent<Toggle>();
    // Done before the handler is added, so that marking the current language does not set it
    // again.
    if (lang == Languages::GetLanguage()) toggle.SetIsOn(true);
    toggle.onValueChanged += {this, &LangToggle::OnValueChanged};
}

void LangToggle::OnValueChanged(bool isOn) {
    // Being switched off is ignored; the toggle that goes on makes the choice.
    if (isOn) Languages::SetLanguage(lang);
}

} // namespace Qor::Localization
