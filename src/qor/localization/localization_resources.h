#pragma once

#include "qor/localization/localization_storage.h"

namespace Qor {

/// The storage whose clips ship with the application.
class LocalizationResources : public LocalizationStorage {
public:
    /// Holds a folder for each language, named after it.
    static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

    LocalizationResources();

    void InitLanguage() override;
    void InitLanguage(Language lang) override;
};

class InitLocalization {
public:
    /// The start-up, which installs that storage unless the settings ask for content bundles.
    static void Init();
};

} // namespace Qor
