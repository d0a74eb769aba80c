/*
 * Turns weights into running totals and picks the index in whose share a random value falls.
 */
#include "qor/core/weighted_random.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"
#include "qor/namespaces.h"

namespace Qor {

std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
    std::vector<float> lookups(weights.size());
    std::partial_sum(weights.begin(), weights.end(), lookups.begin());
    // Weights 1 and 3 sum to 1 and 4, and become 0.25 and 1. A total of 0 skips the division.
    if (const float total = lookups.empty() ? 0 : lookups.back(); total != 0) {
        for (float& lookup : lookups) lookup /= total;
    }
    return lookups;
}

int WeightedRandom::BinarySearch(float needle, std::span<const float> lookups) {
    if (lookups.empty()) return 0;
    // The last entry is left out of the search, so a needle above every total still gives the last
    // index. With totals 0.25 and 1, a needle of 0.5 gives 1.
    const auto found = std::lower_bound(lookups.begin(), lookups.end() - 1, needle);
    return static_cast<int>(found - lookups.begin());
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
    return lookups.empty() ? -1 : BinarySearch(Random::Value(), lookups);
}

int WeightedRandom::RandomW(std::span<const float> weights) {
    return PrecalculatedRandomW(CalcLookups(weights));
}

} // namespace Qor
