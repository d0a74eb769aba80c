/*
 * Whole-number arithmetic that stops at the limits of its type, where plain signed arithmetic
 * could overflow.
 */
#pragma once

#include <concepts>
#include <limits>

#include "game/namespaces.h"

namespace Game::Scripts::Additional {

/// Sums that stop at the ends of the range. A saved game may hold any number.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    using Limits = std::numeric_limits<T>;
    // The limit is moved by b before comparing, so the test itself cannot overflow. For 8-bit 100
    // + 50, 100 > 127 - 50 holds and the answer is 127.
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, T b) {
    using Limits = std::numeric_limits<T>;
    if (b < 0 && a > Limits::max() + b) return Limits::max();
    if (b > 0 && a < Limits::min() + b) return Limits::min();
    return a - b;
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, T b) {
    using Limits = std::numeric_limits<T>;
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Only an overflowing product gets here, so neither factor is zero and equal signs mean a
    // positive result.
    return (a < 0) == (b < 0) ? Limits::max() : Limits::min();
}

} // namespace Game::Scripts::Additional
