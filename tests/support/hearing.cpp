/*
 * Collects the sound that the loopback device has mixed, splits it into two channels and measures
 * it. Tone, loudness and steps come from the left channel alone, while the peak looks at both. The
 * tone and loudness measures divide by the number of samples, so they need a stretch that is not
 * empty.
 */
#include "support/hearing.h"

#include <algorithm>
#include <complex>
#include <numbers>

#include "engine/audio/sound_device.h"
#include "engine/core/statics.h"

namespace Testing {

float Heard::Level(float hertz) const {
    // The angle by which the tone turns from one sample to the next. Summing the samples against
    // that rotation picks out one frequency, as in a Fourier transform. A sine of amplitude 0.5
    // over n samples sums to about 0.25 n, hence the factor of two below.
    const double turn = 2 * std::numbers::pi * hertz / Engine::SoundDevice::loopbackRate;
    std::complex<double> sum;
    for (size_t i = 0; i < left.size(); ++i) {
        sum += static_cast<double>(left[i]) * std::polar(1.0, turn * static_cast<double>(i));
    }
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(left.size()));
}

float Heard::Rms() const {
    double sum = 0;
    for (const float sample : left) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(left.size())));
}

float Heard::Peak() const {
    float peak = 0;
    for (size_t i = 0; i < left.size(); ++i)
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

float Heard::LargestStep() const {
    float step = 0;
    for (size_t i = 1; i < left.size(); ++i) step = std::max(step, std::abs(left[i] - left[i - 1]));
    return step;
}

Heard TakeHeard() {
    const std::vector<float> samples = Engine::Static<Engine::AudioOutput>().TakeSamples();
    Heard heard;
    // The samples alternate left and right, so their number has to be even.
    for (size_t i = 0; i < samples.size(); i += 2) {
        heard.left.push_back(samples[i]);
        heard.right.push_back(samples[i + 1]);
    }
    return heard;
}

} // namespace Testing
