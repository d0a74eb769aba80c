#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/statics.h"

namespace Engine {

/// Repeatable noise for things that are only looked at. It is kept apart from `Random`, so that
/// what is drawn can never change how a game turns out.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _state(seed * 0x85EBCA6Bu) {}
    /// One that differs from all made before it in this run.
    static Scatter Fresh() { return Scatter(++Static<Seeds>().last); }

    /// From 0 up to, but not including, 1.
    float Next() {
        std::uint32_t bits = _state += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x21F0AAADu;
        bits = (bits ^ bits >> 15) * 0x735A2D97u;
        return float((bits ^ bits >> 15) >> 8) / (1 << 24);
    }
    float Between(float from, float to) { return from + (to - from) * Next(); }
    /// Between a range's x and its y.
    float Within(Vector2 range) { return Between(range.x, range.y); }

private:
    struct Seeds {
        std::uint32_t last = 0;
    };

    std::uint32_t _state;
};

} // namespace Engine
