#pragma once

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
