#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::Service {

/// Marks a service of the game.
class IService {
public:
    virtual ~IService() = default;
};

/// The one weighted pick behind every roll of the economy.
class IRandomService : public IService {
public:
    /// Weights are relative, and may be zero.
    template <class T>
    struct WeightType {
        T value;
        float weight;
    };

    /// A default `T` when there is nothing to pick from, and the last value when nothing weighs.
    template <class T>
    T RandomWithWeight(const std::vector<WeightType<T>>& weightTypes) {
        if (weightTypes.empty()) return T{};

        float total = 0;
        for (const WeightType<T>& each : weightTypes) total += each.weight;
        float rest = RollUpTo(total);
        for (const WeightType<T>& each : weightTypes) {
            if (rest < each.weight) return each.value;
            rest -= each.weight;
        }
        return weightTypes.back().value;
    }

    /// The chance of each entry under that rule, as fractions that add up to 1: what a player is
    /// told the odds are. With weights of zero and above, a weight over the total; when nothing
    /// weighs, the last entry is certain. Negative weights are followed just as the pick takes
    /// them.
    template <class T>
    static std::vector<double> ChancesWithWeight(const std::vector<WeightType<T>>& weightTypes) {
        std::vector<double> chances(weightTypes.size());
        if (chances.empty()) return chances;

        float total = 0;
        for (const WeightType<T>& each : weightTypes) total += each.weight;
        // An entry is picked when the roll lies from the highest running sum before it up to the
        // running sum with it. The roll lies between 0 and the total, and is 0 when that is.
        const double low = std::min(0.0f, total), high = std::max(0.0f, total);
        double sum = 0, given = 0, highest = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i + 1 < chances.size(); ++i) {
            const double from = std::max(highest, low);
            sum += weightTypes[i].weight;
            if (high > low)
                chances[i] = std::max(0.0, std::min(sum, high) - from) / (high - low);
            else
                chances[i] = highest <= 0 && 0 < sum ? 1 : 0;
            highest = std::max(highest, sum);
            given += chances[i];
        }
        chances.back() = std::max(0.0, 1 - given);
        return chances;
    }

protected:
    /// From 0 to `total`, both included.
    virtual float RollUpTo(float total) = 0;
};

class RandomService final : public Object, public IRandomService {
private:
    float RollUpTo(float total) override { return Random::Range(0.0f, total); }
};

/// Something to do, with its weight among the alternatives.
struct WeightedAction {
    const Engine::Action<> Action;
    const int Weight;
};

} // namespace Game::Scripts::Infrastructure::Service
