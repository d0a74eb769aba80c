/*
 * Building blocks for sound that keep their state between calls and move on by one sample each
 * time: Wander takes its targets from a Noise and glides between them with Ease, while Filter
 * splits its input into three bands.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace Synth {

double Ease(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

double Noise::Next() {
    _state = _state * 6364136223846793005U + 1442695040888963407U;
    // The upper 32 bits divided by 2^31 run from 0 to just under 2, hence the 1 taken off.
    return static_cast<double>(_state >> 32) / 0x80000000U - 1;
}

double Wander::Next(Noise& noise) {
    _progress += _step;
    if (_progress >= 1) {
        _progress = 0;
        _from = _to;
        _to = noise.Next();
    }
    return std::lerp(_from, _to, Ease(_progress));
}

Filter::Output Filter::Next(double input, double hertz, double q) {
    // The cap keeps the tangent finite, as it would grow without bound towards half the sample
    // rate.
    const double g = std::tan(std::numbers::pi * std::min(hertz / sampleRate, 0.45));
    const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / q));
    const double low = _low + g * band;
    _band = 2 * band - _band;
    _low = 2 * low - _low;
    return {.low = low, .band = band / q, .high = input - band / q - low};
}

} // namespace Synth
