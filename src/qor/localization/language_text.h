#pragma once

#include <string>

#include "engine/scene/component.h"
#include "qor/localization/languages.h"

namespace Qor::Localization {

/// Marks a text as a key of the text tables; it has no effect while the game runs.
using LocalizedTextKeyAttribute = std::string;

/// Shows something in the current language: when it is enabled, and again after each change.
class LocalizedComponent : public Component {
public:
    CLASS_FIELDS(LocalizedComponent, Component);

    virtual void Refresh(Language language) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives its object's label the text of a key. Without such a text, the label keeps its own.
class LanguageTextKey : public LocalizedComponent {
public:
    LocalizedTextKeyAttribute text_key;
    CLASS_FIELDS(LanguageTextKey, LocalizedComponent, text_key);

    void Refresh(Language language) override;

private:
    std::string _defaultValue;
};

/// The engine has one kind of label, and it is rich.
using LanguageTextKeyRich = LanguageTextKey;

NAMED_ENUM(AliasNames, play_btn);

/// Deprecated: use `LanguageTextKey`.
class LanguageText : public LocalizedComponent {
public:
    AliasNames alias = AliasNames::play_btn;
    CLASS_FIELDS(LanguageText, LocalizedComponent, alias);

    void Refresh(Language language) override;
};

} // namespace Qor::Localization

namespace Qor::Linker {
using Localization::LanguageTextKey;
}
