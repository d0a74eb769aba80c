/*
 * Advances a 64-bit state by a constant and mixes it for each draw; the other kinds of number are
 * built on `Bits`. The functions of `Random` share one `Source`, seeded from the runtime's
 * settings, so each draw, those of `Fork` and `Guid` included, shifts what later callers get.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"

namespace Engine {
namespace {

struct Source : RandomStream {
    Source() : RandomStream(Runtime::GetSettings().seed) {}
};

} // namespace

// SplitMix64.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // Keeps 24 bits, which a float holds exactly, so both 0 and 1 can come up.
    return static_cast<float>(Bits() >> 40) / 0xffffff;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // The span between two ints can exceed an int, so it is taken in 64 bits.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return Static<Source>().Value();
}
int Random::Range(int min, int max) {
    return Static<Source>().Range(min, max);
}
float Random::Range(float min, float max) {
    return Static<Source>().Range(min, max);
}
RandomStream Random::Fork() {
    return RandomStream(Static<Source>().Bits());
}

std::string Random::Guid() {
    const std::uint64_t high = Static<Source>().Bits();
    const std::uint64_t low = Static<Source>().Bits();
    // The 4 marks the UUID version; `low >> 50` leaves 14 bits, so the top two of that group stay
    // binary 10.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, 0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

} // namespace Engine
