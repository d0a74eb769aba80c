#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/serializers.h"

namespace Engine {

/// An amount of real money, exact to a millionth of its currency's unit.
struct Money {
    static constexpr std::int64_t microsPerUnit = 1'000'000;

    std::int64_t micros = 0;

    /// Reads a plain decimal such as "4.99"; none for anything else.
    static std::optional<Money> Parse(std::string_view text);

    /// Rounded to `maxDecimals` places, with trailing zeros dropped down to `minDecimals`.
    std::string ToString(int minDecimals = 0, int maxDecimals = 6) const;
    /// For the outside services that take amounts as floating point.
    double ToDouble() const { return static_cast<double>(micros) / microsPerUnit; }

    auto operator<=>(const Money&) const = default;
};

ENGINE_DECLARE_SERIALIZER(Money); ///< A decimal, in quotes or not.

} // namespace Engine
