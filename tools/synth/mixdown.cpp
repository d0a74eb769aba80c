/*
 * Turns a recipe into a finished clip. Each layer's notes are played and added into shared
 * channels, then the whole mix gets its reverb, loses its lowest frequencies, is either folded
 * into a loop or trimmed to an end, and is scaled last, when nothing else will change its level.
 * Add grows the channels together, and the later steps rely on their equal lengths. Loudness and
 * Peak measure in decibels, which ToGain turns back into factors.
 */
#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "reverb.h"

namespace Synth {
namespace {

/// Leaves room for the overshoot of lossy coding.
constexpr double highestPeak = -2;

double ToGain(double decibels) {
    return std::pow(10, decibels / 20);
}

// Swing delays a beat most at its half and not at all on the whole beat. With a swing of 0.2 at
// tempo 120, beat 1.5 sounds as 1.7, at 0.85 s, while beat 2 stays at 1 s.
double SecondsAt(const Recipe& recipe, double beat) {
    const double offBeat = 1 - std::abs(2 * (beat - std::floor(beat)) - 1);
    return (beat + recipe.swing * offBeat) * 60 / recipe.tempo;
}

void Add(Channels& mix, const Signal& note, size_t start, double gain, double pan) {
    // Maps pan onto a quarter circle, so the squares of both shares sum to 1 and the power stays
    // even: -1 gives 1 and 0, the centre gives 0.71 on each side.
    const double angle = (pan + 1) * tau / 8;
    for (size_t side = 0; side < mix.size(); ++side) {
        Signal& channel = mix[side];
        const double share = side == 0 ? std::cos(angle) : std::sin(angle);
        channel.resize(std::max(channel.size(), start + note.size()));
        for (size_t i = 0; i < note.size(); ++i) channel[start + i] += gain * share * note[i];
    }
}

void PlayLayer(const Recipe& recipe, const Layer& layer, Channels& mix) {
    Noise noise;
    for (const Chord& chord : layer.score) {
        double start = SecondsAt(recipe, chord.start);
        // Taken from two swung times, so a note ends just where the next one starts. It is fixed
        // before strumming moves the start.
        const double length = SecondsAt(recipe, chord.start + chord.length) - start;
        for (const double hertz : chord.hertz) {
            // No player strikes twice alike.
            const double gain = layer.gain * chord.strength * (1 + 0.07 * noise.Next());
            Add(mix, layer.instrument.Play(hertz, length, noise), ToSamples(start), gain,
                layer.pan);
            start += layer.strum;
        }
    }
}

void RemoveRumble(Signal& channel) {
    // Gives the filter room to ring out after the last sample.
    channel.resize(channel.size() + ToSamples(0.1));
    Filter filter;
    for (double& sample : channel) sample = filter.Next(sample, 45).high;
}

/// Lays what rings on after the end over the start, just as a second time round would sound.
void WrapAround(Signal& channel, size_t length) {
    // The modulo lets a tail longer than the loop wrap several times. Only samples past the loop
    // are read and only those within it are written, so nothing is added twice.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

void TrimTail(Channels& sound) {
    const double silence = ToGain(Peak(sound) - 54);
    size_t length = sound.front().size();
    // Stops at the peak at the latest, as that lies above the threshold; the sound must therefore
    // not be silent.
    while (std::abs(sound.front()[length - 1]) + std::abs(sound.back()[length - 1]) < silence) {
        --length;
    }
    const double fadeSeconds = 0.02;
    // The fade gets 20 ms of its own after the last sample above the threshold.
    length += ToSamples(fadeSeconds);
    for (Signal& channel : sound) {
        channel.resize(length);
        for (size_t i = 0; i < length; ++i) channel[i] *= Ease(ToSeconds(length - i) / fadeSeconds);
    }
}

/// Lossy coding smears an attack back in time; with no room for that, a clip starts on a step.
void AddLeadIn(Channels& sound) {
    for (Signal& channel : sound) channel.insert(channel.begin(), ToSamples(0.005), 0.0);
}

void SetLoudness(Channels& sound, double loudness) {
    // The smaller gain wins: if the loudness asks for 4 dB more but the peak has room for only 3,
    // the clip gets 3.
    const double gain = ToGain(std::min(loudness - Loudness(sound), highestPeak - Peak(sound)));
    for (Signal& channel : sound) {
        for (double& sample : channel) sample *= gain;
    }
}

} // namespace

Channels MixDown(const Recipe& recipe) {
    Channels mix(recipe.stereo ? 2 : 1);
    for (const Layer& layer : recipe.layers) PlayLayer(recipe, layer, mix);
    // Silence, or no notes at all, has a peak of minus infinity, for which SetLoudness could find
    // no usable gain.
    if (!std::isfinite(Peak(mix))) throw std::runtime_error("the recipe makes no sound");

    // Reverb and rumble filter both lengthen the mix, so they come before WrapAround, which folds
    // their tails into the loop too.
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb, recipe.reverbSeconds);
    for (Signal& channel : mix) RemoveRumble(channel);
    if (const size_t loop = recipe.loop > 0 ? ToSamples(SecondsAt(recipe, recipe.loop)) : 0) {
        for (Signal& channel : mix) WrapAround(channel, loop);
    } else {
        TrimTail(mix);
        AddLeadIn(mix);
    }
    SetLoudness(mix, recipe.loudness);
    return mix;
}

double Loudness(const Channels& sound) {
    // The ear is dull to bass and keen on treble.
    Signal power(sound.front().size());
    for (const Signal& channel : sound) {
        Filter bass;
        Filter treble;
        for (size_t i = 0; i < power.size(); ++i) {
            const double body = bass.Next(channel[i], 100, 0.5).high;
            const Filter::Output split = treble.Next(body, 1700);
            power[i] += std::pow(split.low + 1.26 * split.band + 1.58 * split.high, 2);
        }
    }
    const size_t window = ToSamples(0.2);
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        // A running sum over the last 0.2 s: each step adds the newest power and drops the one
        // that leaves the window.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even for a shorter clip, so 0.1 s of steady sound counts 3 dB
    // less than 0.2 s of it.
    return 10 * std::log10(loudest / static_cast<double>(window * sound.size()));
}

double Peak(const Channels& sound) {
    double peak = 0;
    for (const Signal& channel : sound) {
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return 20 * std::log10(peak);
}

} // namespace Synth
