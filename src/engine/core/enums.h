#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Declares an enum class together with its names. Values, where given, are plain integers:
///
///     NAMED_ENUM(ItemType, Tools = 1, Egg = 2, Pet = 4);
///
/// Its values can then be formatted, parsed and listed, and assets may give them by name.
#define NAMED_ENUM(Name, ...) ENGINE_ENUM(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define NESTED_ENUM(Name, ...) ENGINE_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_ENUM(linkage, Name, ...)         \
    enum class Name { __VA_ARGS__ };            \
    linkage const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                    \
    }                                           \
    static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

struct EnumEntry {
    int value;
    std::string name;
};

/// The entries of an enum's body, such as "A, B = 4, C".
std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration);

/// The entries in their declared order. Where a stored name cannot be an ASCII identifier, a
/// function `const char* EnumSpelling(E)` beside the enum gives it, and null for the others.
template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
    static const std::vector<EnumEntry> entries = [] {
        std::vector<EnumEntry> parsed = ParseEnumDeclaration(EnumDeclaration(E{}));
        if constexpr (requires { EnumSpelling(E{}); }) {
            for (EnumEntry& entry : parsed) {
                if (const char* spelling = EnumSpelling(E{entry.value})) entry.name = spelling;
            }
        }
        return parsed;
    }();
    return entries;
}

/// A value's name, or its number when it has none.
std::string EnumName(const std::vector<EnumEntry>& entries, int value);
std::optional<int> EnumValue(const std::vector<EnumEntry>& entries, std::string_view name,
                             bool ignoreCase);

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumName(EnumEntries<E>(), static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumValue(EnumEntries<E>(), name, ignoreCase);
    return value ? std::optional(E{*value}) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(E{entry.value});
    return values;
}

} // namespace Engine

template <Engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return formatter<std::string_view>::format(Engine::EnumName(value), context);
    }
};
