#pragma once

#include <utility>
#include <vector>

#include "dsp.h"

namespace Synth {

/// A value that glides through points as a note goes from its start (0) to its end (1).
struct Curve {
    std::vector<std::pair<double, double>> points;

    Curve(double constant = 0) : points{{0, constant}} {}
    double At(double progress) const;
};

/// One sine of a struck, plucked or blown tone.
struct Partial {
    double ratio = 1; ///< To the note's pitch.
    double gain = 1;
    double decay = 1; ///< Seconds to fall to about a third.
};

/// One resonance of a throat.
struct Formant {
    Curve hertz;
    double q = 5;
    double gain = 1;
};

/// A regular wobble of pitch or of level.
struct Wobble {
    double rate = 0; ///< Hertz.
    Curve depth;
};

/// How a note sounds: a source, and the contours that shape it.
struct Instrument {
    enum class Source {
        Partials, ///< Decaying sines: bells, bars, strings, flutes.
        Noise,    ///< A band of noise around the pitch: whooshes, steps, hisses.
        Throat,   ///< A buzz through formants: animals.
    };

    Source source = Source::Partials;
    double attack = 0.003; ///< Seconds.
    double release = 0.02; ///< Seconds that a note rings on after its end.
    Curve level = 1;
    Curve bend = 1; ///< A factor on the pitch.
    Wobble vibrato;
    Wobble tremolo;
    double jitter = 0; ///< Random unsteadiness, as a share of the pitch.

    std::vector<Partial> partials;

    double q = 1; ///< How narrow the band of noise is.

    std::vector<Formant> formants;
    double tilt = 1; ///< The nth harmonic of the buzz has the strength 1 / n^tilt.
    Curve breath;    ///< The share of air in the buzz.
    Curve rasp;      ///< How unevenly the folds beat, from 0 (a clean tone) to 1 (a growl).

    /// One note, from silence to silence.
    Signal Play(double hertz, double seconds, Noise& noise) const;
};

} // namespace Synth
