#pragma once

#include <string>

#include "engine/ui/text/text.h"
#include "game/namespaces.h"
#include "qor/localization/localization_manager.h"

namespace Game::Scripts::CustomSettings {

/// Gives the text beside it a translation, but only when asked: it follows no change of language.
class LocalizationRichText final : public Component {
public:
    CLASS_FIELDS(LocalizationRichText, Component, key);

    /// The text is always that of the current language.
    void Refresh(Language /*language*/) {
        GetComponent<Text>()->SetText(LocalizationManager::GetString(key));
    }

private:
    std::string key;
};

} // namespace Game::Scripts::CustomSettings
