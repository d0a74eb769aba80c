#pragma once

#include <span>
#include <vector>

namespace Qor {

/// Picks an index with a chance in proportion to its weight.
class WeightedRandom {
public:
    /// The running totals of the weights, scaled so that the last is 1.
    static std::vector<float> CalcLookups(std::span<const float> weights);
    /// The first index whose total is not below `needle`; never past the last index.
    static int BinarySearch(float needle, std::span<const float> lookups);

    /// Both give -1 when there is nothing to pick from.
    static int PrecalculatedRandomW(std::span<const float> lookups);
    static int RandomW(std::span<const float> weights);
};

} // namespace Qor
