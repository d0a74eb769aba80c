/*
 * Writes headings and aligned rows to standard output, flushing each so that progress shows during
 * long measurements.
 */
#include "garden/report.h"

#include <cmath>
#include <iostream>

#include <fmt/format.h>

namespace Bench {
namespace {

std::string Row(std::string_view name, double value, std::string_view unit) {
    // Whole numbers get no decimals, values under 1 get three and others two: 12, 0.250, 3.14.
    const int decimals = value == std::floor(value) ? 0 : std::abs(value) < 1 ? 3 : 2;
    return fmt::format("  {:<52}{:>10.{}f} {:<3}", name, value, decimals, unit);
}

} // namespace

void Report::Heading(std::string_view title) {
    std::cout << "\n" << title << std::endl;
}

void Report::Figure(std::string_view name, double value, std::string_view unit) {
    std::cout << Row(name, value, unit) << std::endl;
}

void Report::AtMost(std::string_view name, double value, double limit, std::string_view unit) {
    const bool isMet = value <= limit;
    // A single miss sticks. A value equal to the limit meets it, and NaN misses.
    _allMet = _allMet && isMet;
    std::cout << Row(name, value, unit)
              << fmt::format(" at most {}: {}", limit, isMet ? "met" : "MISSED") << std::endl;
}

} // namespace Bench
