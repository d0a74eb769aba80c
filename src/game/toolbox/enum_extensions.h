/*
 * Draws random values from an enum's list of named values, and does bit arithmetic on flag enums.
 * The flag helpers go through Bits, since scoped enums have no bitwise operators of their own, and
 * return a new value instead of changing their argument.
 */
#pragma once

#include <cstdint>

#include "engine/core/enums.h"
#include "game/toolbox/enumerable_extensions.h"

namespace Game::Scripts::Additional::Extensions {

namespace EnumUtils {

template <NamedEnum T>
T GetRandomEnum() {
    return EnumerableExtensions::GetRandomElement(EnumValues<T>());
}

template <NamedEnum T>
T GetRandomEnumExclude(T exclude) {
    std::vector<T> values = EnumValues<T>();
    std::erase(values, exclude);
    // When `exclude` was the only value, the list is empty and the result is T{}.
    return EnumerableExtensions::GetRandomElement(values);
}

/// True when `T` has a name for that number.
template <NamedEnum T>
bool HasMatchingValue(int value) {
    return EnumerableExtensions::Contains(EnumValues<T>(), T{value});
}

template <NamedEnum T>
int Length() {
    return static_cast<int>(EnumEntries<T>().size());
}

} // namespace EnumUtils

namespace EnumFlagExtensions {

template <class T>
constexpr std::int64_t Bits(T flags) {
    return static_cast<std::int64_t>(flags);
}

/// True when the two share any bit.
template <class T>
constexpr bool HasFlag(T value, T flag) {
    // One shared bit is enough: 2 against a flag of 6 is true. A flag of 0 is always false.
    return (Bits(value) & Bits(flag)) != 0;
}

template <class T>
constexpr T AddFlag(T value, T flag) {
    return static_cast<T>(Bits(value) | Bits(flag));
}

template <class T>
constexpr T RemoveFlag(T value, T flag) {
    // Clears the bits whether or not they were set: 7 without 2 is 5, and 5 without 2 stays 5.
    return static_cast<T>(Bits(value) & ~Bits(flag));
}

template <class T>
constexpr T ToggleFlag(T value, T flag) {
    return static_cast<T>(Bits(value) ^ Bits(flag));
}

} // namespace EnumFlagExtensions

} // namespace Game::Scripts::Additional::Extensions
