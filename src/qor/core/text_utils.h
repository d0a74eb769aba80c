#pragma once

#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/enums.h"
#include "qor/namespaces.h"

namespace Qor::Utils {

/// Removes every numeric character reference, such as "&#39;". An unterminated one stays.
std::string UnencodeHtml(std::string_view text);
/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

/// The enumerator of that name, whatever its case, or else `defaultValue`.
template <class Enum>
Enum ToEnum(std::string_view value, Enum defaultValue = {}) {
    return ParseEnum<Enum>(value, true).value_or(defaultValue);
}

/// Adds the enumerator's name.
template <class Enum>
void Add(std::set<std::string>& set, Enum value) {
    set.emplace(EnumName(value));
}

/// One line for each element: its index and its text.
template <class Sequence>
std::string EnumerableToString(const Sequence& sequence) {
    std::string text;
    int index = 0;
    for (const auto& element : sequence) text += fmt::format("{}:\t{}\n", index++, element);
    return text;
}

/// The size, then one line for each element of a list or each pair of a dictionary.
template <class Collection>
std::string ConvertToString(const Collection& collection) {
    std::string text = fmt::format("Length = {}\n", std::size(collection));
    if constexpr (requires { typename Collection::mapped_type; }) {
        for (const auto& [key, value] : collection) text += fmt::format("{}:\t{}\n", key, value);
    } else {
        text += EnumerableToString(collection);
    }
    return text;
}

} // namespace Qor::Utils
