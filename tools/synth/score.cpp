/*
 * Parses the text of a score into chords timed in beats. ParseScore splits it into words and keeps
 * a running beat, which each chord or rest moves on by its length; ParseChord splits a word into
 * its fields and ParsePitch turns names into hertz. Anything unreadable throws, with the offending
 * text in the message.
 */
#include "score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Dropping empty pieces allows repeated spaces, and means that ParsePitch never gets an
        // empty text.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

double ParsePositive(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "2x" is refused, as are infinity and zero.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        throw std::runtime_error("'" + std::string(text) + "' is not a positive number");
    }
    return value;
}

double ParsePitch(std::string_view text) {
    // A letter's position is its distance from C in semitones: D is at 2, F at 5, A at 9.
    constexpr std::string_view octave = "C D EF G A B";
    const size_t letter = octave.find(text.front());
    if (letter == std::string_view::npos) return ParsePositive(text);

    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    const double semitonesAboveA = static_cast<double>(letter) + accidental - 9;
    // A4 is 440 Hz. For C4 the letter gives 0 - 9 = -9 semitones, hence 440 * 2^(-9/12), about
    // 261.6 Hz.
    return 440 * std::exp2(ParsePositive(text) - 4 + semitonesAboveA / 12);
}

Chord ParseChord(const std::string& word, double start) {
    const std::vector<std::string> fields = Split(word, ':');
    if (fields.size() < 2 || fields.size() > 3) {
        throw std::runtime_error("'" + word + "' is not pitches:beats or pitches:beats:strength");
    }
    Chord chord{.start = start, .length = ParsePositive(fields[1])};
    if (fields.size() == 3) chord.strength = ParsePositive(fields[2]);
    // A rest keeps its length but has no pitches, so it takes up time and plays nothing.
    if (fields[0] == "-") return chord;

    for (const std::string& pitch : Split(fields[0], '+')) chord.hertz.push_back(ParsePitch(pitch));
    return chord;
}

} // namespace

std::vector<Chord> ParseScore(std::string_view score, int beatsPerBar) {
    std::vector<Chord> chords;
    double beat = 0;
    for (const std::string& word : Split(score, ' ')) {
        if (word != "|") {
            chords.push_back(ParseChord(word, beat));
            // The remainder is the distance to the nearest bar line, on either side: beat 7.5 in
            // bars of 4 gives -0.5 and is refused. The tolerance forgives rounding in lengths such
            // as 0.3333333.
            beat += chords.back().length;
        } else if (std::abs(std::remainder(beat, beatsPerBar)) > 1e-6) {
            throw std::runtime_error("a bar line falls on beat " + std::to_string(beat));
        }
    }
    return chords;
}

} // namespace Synth
