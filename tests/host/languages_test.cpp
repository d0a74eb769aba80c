/*
 * Checks that locale strings map to the engine's language names and that those names can be looked
 * up.
 */
#include "host/languages.h"

#include <gtest/gtest.h>

#include "engine/device/system_language.h"

namespace Host {
namespace {

TEST(LanguagesTest, ALocaleNamesItsLanguage) {
    // The encoding and modifier are ignored. The country matters for Chinese, where zh_TW is the
    // traditional one.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Russian"}, {"de", "German"},     {"ca_ES@valencia", "Catalan"},
        {"fil_PH", "Filipino"},     {"zh_MO", "Chinese"}, {"zh_TW.UTF-8", "ChineseTraditional"},
        {"C.UTF-8", "Unknown"},     {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageOfLocale(locale), name) << locale;
}

TEST(LanguagesTest, EveryLanguageOfTheEngineCanBeChosen) {
    // Walking the enum makes a language added there fail here until FindLanguage knows it.
    for (const Engine::EnumEntry& language : Engine::EnumEntries<Engine::SystemLanguage>()) {
        EXPECT_EQ(FindLanguage(language.name), language.name);
    }
}

} // namespace
} // namespace Host
