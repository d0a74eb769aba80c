#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Synth {

using std::size_t;

inline constexpr int sampleRate = 44100;
inline constexpr double tau = 2 * std::numbers::pi;

/// One channel of sound; full scale is -1 to 1.
using Signal = std::vector<double>;
/// One or two channels of equal length.
using Channels = std::vector<Signal>;

inline size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}
inline double ToSeconds(size_t samples) {
    return static_cast<double>(samples) / sampleRate;
}

/// Rises from 0 to 1 with no corner at either end, and stays there outside that range.
double Ease(double x);

/// White noise from -1 to 1, the same on every machine.
class Noise {
public:
    double Next();

private:
    uint64_t _state = 1;
};

/// A slow, smooth wobble from -1 to 1 that takes a new course `rate` times a second.
class Wander {
public:
    explicit Wander(double rate) : _step(rate / sampleRate) {}
    double Next(Noise& noise);

private:
    double _step;
    double _progress = 1;
    double _from = 0;
    double _to = 0;
};

/// A state-variable filter, which stays stable however fast its frequency moves.
class Filter {
public:
    struct Output {
        double low;
        double band; ///< Unity gain at the centre.
        double high;
    };

    Output Next(double input, double hertz, double q = std::numbers::sqrt2 / 2);

private:
    double _band = 0;
    double _low = 0;
};

} // namespace Synth
