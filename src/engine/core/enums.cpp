/*
 * Turns the text of an enum's body into pairs of value and name, and searches them in declared
 * order for either one.
 */
#include "engine/core/enums.h"

#include "engine/core/strings.h"

namespace Engine {

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumEntry> entries;
    for (const std::string_view item : Split(declaration, ',')) {
        if (IsBlank(item)) continue;
        const std::vector<std::string_view> sides = Split(item, '=');
        // An entry without a value counts on from the one before, as in C++: "A, B = 4, C" gives
        // 0, 4 and 5.
        const int next = entries.empty() ? 0 : entries.back().value + 1;
        const int value = sides.size() > 1 ? ParseNumber<int>(Trim(sides[1])).value() : next;
        entries.push_back({value, std::string(Trim(sides[0]))});
    }
    return entries;
}

// Where several names share a value, the one declared first is given.
std::string EnumName(const std::vector<EnumEntry>& entries, int value) {
    for (const EnumEntry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumValue(const std::vector<EnumEntry>& entries, std::string_view name,
                             bool ignoreCase) {
    for (const EnumEntry& entry : entries) {
        if (ignoreCase ? EqualsIgnoringCase(entry.name, name) : entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

} // namespace Engine
