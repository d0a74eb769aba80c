/*
 * Keeps labels in the current language by listening for changes only while enabled and refreshing
 * on enabling, which catches up on changes missed meanwhile.
 */
#include "qor/localization/language_text.h"

#include "engine/ui/text/text.h"
#include "qor/localization/localization_manager.h"

namespace Qor::Localization {

void LocalizedComponent::OnEnable() {
    Refresh(Languages::GetLanguage());
    LocalizationManager::OnLanguageLoaded() += {this, &LocalizedComponent::Refresh};
}

void LocalizedComponent::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= {this, &LocalizedComponent::Refresh};
}

void LanguageTextKey::Refresh(Language) {
    Text& label = *GetComponent<Text>();
    // Saved before the first overwrite, or a later refresh would take a translation for the
    // default.
    if (_defaultValue.empty()) _defaultValue = label.GetText();
    label.SetText(LocalizationManager::GetString(text_key, _defaultValue));
}

void LanguageText::Refresh(Language) {
    GetComponent<Text>()->SetText(LocalizationManager::GetString(EnumName(alias)));
}

} // namespace Qor::Localization
