#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A sequence of pseudo-random numbers that depends on its seed alone, on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The run's one random source, seeded by the host. Main thread only.
namespace Random {

float Value();
int Range(int min, int max);
float Range(float min, float max);

/// A stream of its own for something that draws a lot, such as a particle effect.
RandomStream Fork();

/// A random UUID in its 36-character lower-case form.
std::string Guid();

} // namespace Random
} // namespace Engine
