/*
 * Shortens counts from 1000 up with a suffix; smaller ones, negatives included, are written in
 * full.
 */
#include "game/toolbox/number_formatter.h"

#include <array>
#include <cmath>

#include "engine/core/format.h"

namespace Game::Scripts::Additional {

std::string NumberFormatter::Format(int value) {
    static constexpr std::array suffixes{"", "K", "M", "B", "T"};
    if (value < 1000) return std::to_string(value);

    const auto count = static_cast<float>(value);
    // For 12345 the logarithm 4.09 is cut to 4, and 4 / 3 gives power 1, so K.
    const int power = static_cast<int>(std::log10(count)) / 3;
    const auto unit = static_cast<float>(std::pow(1000.0, power));
    const float scaled = std::floor(count / unit * 10) / 10;
    return Engine::Format::ForDevice(Engine::Format::Trimmed(scaled, 1)) + suffixes[power];
}

} // namespace Game::Scripts::Additional
