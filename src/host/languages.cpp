/*
 * Looks up languages in one fixed table, either by locale or by name. Both searches go from the
 * top and stop at the first match, so a row's place decides which one wins.
 */
#include "host/languages.h"

#include "engine/core/strings.h"

namespace Host {
namespace {

// Several locales may share a name, and rows with a country must stand before the bare one, as
// "zh_TW" does before "zh".
struct Language {
    std::string_view locale;
    std::string_view name;
};

// clang-format off
constexpr Language Languages[] = {
    {"zh_CN", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"},
    {"zh_HK", "ChineseTraditional"}, {"zh_TW", "ChineseTraditional"},
    {"ar", "Arabic"},     {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},        {"de", "German"},        {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},       {"et", "Estonian"},      {"eu", "Basque"},
    {"fi", "Finnish"},    {"fil", "Filipino"},     {"fo", "Faroese"},       {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},         {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},
    {"kk", "Kazakh"},     {"ko", "Korean"},        {"lt", "Lithuanian"},    {"lv", "Latvian"},
    {"nan", "Taiwanese"}, {"nb", "Norwegian"},     {"nl", "Dutch"},         {"nn", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},     {"sr", "SerboCroatian"}, {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    {"zh", "Chinese"},    {"und", "Unknown"},
};
// clang-format on

} // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // For "zh_TW.UTF-8" the two forms are "zh_TW" and "zh", and the "zh_TW" row comes first.
    // "pt_BR.UTF-8" has no row of its own and matches by "pt". Without a separator, find gives
    // npos and substr keeps the whole text.
    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
    for (const Language& language : Languages) {
        if (language.locale == withCountry || language.locale == alone) {
            return std::string(language.name);
        }
    }
    // An empty locale or "C" ends here.
    return "Unknown";
}

std::optional<std::string> FindLanguage(std::string_view name) {
    for (const Language& language : Languages) {
        if (Engine::EqualsIgnoringCase(language.name, name)) return std::string(language.name);
    }
    return std::nullopt;
}

} // namespace Host
