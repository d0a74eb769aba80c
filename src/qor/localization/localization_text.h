#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "qor/localization/languages.h"
#include "qor/localization/text_format.h"

namespace Qor {

struct LocalTextData {
    std::string key;
    std::string text;
    RECORD_FIELDS(key, text);
};

/// One language's texts.
struct LocalizationText {
    /// Stands in for a text that is missing and has no default.
    static constexpr std::string_view empty = "####";

    Language loaded_lang = Language::None;
    std::vector<LocalTextData> data;
    RECORD_FIELDS(loaded_lang, data);

    /// The first text with exactly this key, or else the default. With an empty default, a
    /// missing key is an error.
    std::string Get(std::string_view key, std::string_view defaultText) const;

    /// Throws for a malformed JSON or XML document. `lang_key` picks the column of a
    /// comma-separated one.
    static bool TryParse(std::string_view content, TextFormat format,
                         std::optional<LocalizationText>& result, const std::string& lang_key);
};

} // namespace Qor
