#pragma once

// The implicit part of the Unicode bidirectional algorithm. A character's level is even where it
// runs left to right and odd where it runs right to left; a higher level nests in a lower one.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

using BidiLevel = std::uint8_t;

/// The level of each character. Each paragraph takes the direction of its first letter.
std::vector<BidiLevel> ResolveBidiLevels(std::u32string_view text);

/// The indices of one line's characters from left to right.
std::vector<std::size_t> VisualOrder(std::span<const BidiLevel> levels);

} // namespace Engine
