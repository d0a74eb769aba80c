/*
 * Renders one note, sample by sample. Play keeps a Moment with the time, progress, pitch and
 * phase, hands it to one of three sources (a sum of sines, a filtered band of noise, or a buzz
 * sent through resonators) and scales the result with Envelope. Curves are read at the note's
 * progress, so they stretch with its length, while attack, release and decays run in seconds.
 * Phase, filters and drift carry over from sample to sample, so samples must be made in order.
 */
#include "instrument.h"

#include <algorithm>
#include <cmath>

namespace Synth {
namespace {

/// Nothing is made above this, which keeps every source far from aliasing.
constexpr double highestHertz = 14000;

/// Where a note is at one sample.
struct Moment {
    double seconds;
    double progress;
    double hertz;
    double phase; ///< Of the fundamental, in radians.
};

// Ease gets 1 at 12000 Hz and 0 at 14000 Hz, so a partial that glides upwards fades out instead of
// being cut off.
double Audibility(double hertz) {
    return Ease((highestHertz - hertz) / 2000);
}

double SumPartials(const Instrument& instrument, const Moment& now) {
    double sum = 0;
    for (const Partial& partial : instrument.partials) {
        sum += partial.gain * std::exp(-now.seconds / partial.decay) *
               Audibility(now.hertz * partial.ratio) * std::sin(now.phase * partial.ratio);
    }
    return sum;
}

/// Vocal folds and the resonances above them.
class Throat {
public:
    explicit Throat(const Instrument& instrument)
        : _instrument(instrument), _resonators(instrument.formants.size()) {}

    double Next(const Moment& now, Noise& noise) {
        // Air rushes through in puffs, while the folds stand open.
        const double air = noise.Next() * (2 + std::cos(now.phase));
        const double source =
            std::lerp(Buzz(now) * Unevenness(now, noise), air, _instrument.breath.At(now.progress));
        double sum = 0;
        for (size_t i = 0; i < _resonators.size(); ++i) {
            const Formant& formant = _instrument.formants[i];
            const double hertz = formant.hertz.At(now.progress);
            // Neighbouring resonators are in opposite phase between their peaks; alternating the
            // sign keeps them from cancelling there.
            const double gain = i % 2 == 0 ? formant.gain : -formant.gain;
            sum += gain * _resonators[i].Next(source, hertz, formant.q).band;
        }
        return _softener.Next(sum, 6500).low;
    }

private:
    double Buzz(const Moment& now) const {
        double sum = 0;
        // The pitch must be above zero or this would not end; Play's floor of 20 Hz bounds it to
        // 699 harmonics.
        for (int n = 1; n * now.hertz < highestHertz; ++n) {
            sum +=
                Audibility(n * now.hertz) * std::sin(n * now.phase) / std::pow(n, _instrument.tilt);
        }
        return sum;
    }

    /// Every other beat is weaker, and all of them vary: the sound of a rough voice.
    double Unevenness(const Moment& now, Noise& noise) {
        const double rasp = _instrument.rasp.At(now.progress);
        // Half the phase turns the cosine's sign from one period to the next: with a rasp of 1 and
        // no shimmer, the factor is 1.6 at one beat and 0.4 at the next.
        return 1 + rasp * (0.6 * std::cos(now.phase / 2) + 0.8 * _shimmer.Next(noise));
    }

    const Instrument& _instrument;
    std::vector<Filter> _resonators;
    Filter _softener;
    Wander _shimmer{160};
};

double Swing(const Wobble& wobble, const Moment& now) {
    return std::sin(tau * wobble.rate * now.seconds);
}

double Envelope(const Instrument& instrument, const Moment& now, double length) {
    // Maps the swing from 1 down to -1 onto a dip from 0 to 1, so tremolo only lowers the level: a
    // depth of 0.5 moves it between full and half.
    const double dip = (1 - Swing(instrument.tremolo, now)) / 2;
    return Ease(now.seconds / instrument.attack) *
           (1 - Ease((now.seconds - length) / instrument.release)) *
           (1 - instrument.tremolo.depth.At(now.progress) * dip) *
           instrument.level.At(now.progress);
}

} // namespace

// Expects at least one point, in ascending order. Before the first point and after the last the
// value is held, which also covers the release, where progress exceeds 1.
double Curve::At(double progress) const {
    const auto next = std::ranges::find_if(
        points, [progress](const auto& point) { return point.first > progress; });
    if (next == points.begin()) return points.front().second;
    if (next == points.end()) return points.back().second;

    const auto& [start, from] = *std::prev(next);
    const auto& [end, to] = *next;
    // The divisor can't be zero, since start <= progress < end. Of two points at the same place
    // the later one counts from there on, which makes a step.
    return std::lerp(from, to, Ease((progress - start) / (end - start)));
}

Signal Instrument::Play(double hertz, double seconds, Noise& noise) const {
    Signal note(ToSamples(seconds + release));
    Throat throat(*this);
    Filter band;
    Filter softener;
    Wander drift(70);
    Moment now{};
    for (size_t i = 0; i < note.size(); ++i) {
        now.seconds = ToSeconds(i);
        now.progress = now.seconds / seconds;
        now.hertz = hertz * bend.At(now.progress) * (1 + jitter * drift.Next(noise)) *
                    (1 + vibrato.depth.At(now.progress) * Swing(vibrato, now));
        // Deep bends or wobbles could take the pitch to zero or below, where Buzz would never
        // finish.
        now.hertz = std::max(now.hertz, 20.0);
        // Summing up small steps keeps the wave continuous while the pitch moves. The phase is not
        // wrapped to one turn, because fractional partial ratios and the half-speed beat in
        // Unevenness would jump there.
        now.phase += tau * now.hertz / sampleRate;

        switch (source) {
            case Source::Partials: note[i] = SumPartials(*this, now); break;
            case Source::Throat: note[i] = throat.Next(now, noise); break;
            case Source::Noise:
                note[i] = band.Next(3 * noise.Next(), now.hertz, q).band;
                note[i] = softener.Next(note[i], 2 * now.hertz).low;
                break;
        }
        note[i] *= Envelope(*this, now, seconds);
    }
    return note;
}

} // namespace Synth
