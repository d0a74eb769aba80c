#pragma once

#include <string_view>
#include <vector>

namespace Synth {

/// A note or chord, timed in beats.
struct Chord {
    double start = 0;
    double length = 0;
    double strength = 1;
    std::vector<double> hertz;
};

/// Reads words of the form `pitches:beats` or `pitches:beats:strength`, which follow each other in
/// time. The pitches are note names (`C4`, `F#5`, `Bb3`) or hertz, joined by `+`; `-` is a rest.
/// A `|` must fall on a bar line, which catches miscounted bars. Throws on a mistake.
std::vector<Chord> ParseScore(std::string_view score, int beatsPerBar);

} // namespace Synth
