#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Host {

/// The English name of the language of a locale such as "pt_BR.UTF-8"; "Unknown" if it has none.
std::string LanguageOfLocale(std::string_view locale);

/// The proper spelling of a language that a device can be set to, given its name in any case.
std::optional<std::string> FindLanguage(std::string_view name);

} // namespace Host
