#pragma once

#include <filesystem>
#include <vector>

#include "instrument.h"
#include "score.h"

namespace Synth {

/// One instrument and what it plays.
struct Layer {
    Instrument instrument;
    std::vector<Chord> score;
    double gain = 1;
    double pan = 0;   ///< From -1 (left) to 1 (right).
    double strum = 0; ///< Seconds between the notes of a chord.
};

/// All that it takes to make one clip.
struct Recipe {
    std::vector<Layer> layers;
    double tempo = 60; ///< Beats a minute; at 60 a score is written in seconds.
    double swing = 0;  ///< How late the off-beats come, in beats.
    double loop = 0;   ///< The length of a seamless loop in beats; 0 for a sound that ends.
    bool stereo = false;
    double reverb = 0;          ///< The level of the room.
    double reverbSeconds = 0.6; ///< How long the room takes to fall by 60 dB.
    double loudness = -16;      ///< Of the loudest moment, in decibels below full scale.
};

/// Reads a recipe, whose layers may name the instruments of `instrumentsFile`. Throws on a mistake.
Recipe ReadRecipe(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile);

} // namespace Synth
