/*
 * Adds a simulated room to a sound. AddReverb mixes the channels down to one input, takes out its
 * bass and pushes it through Room, whose diffusers smear it before eight delays circulate it, then
 * adds what each ear hears to the dry sound. Push must run once per sample before Heard is asked.
 */
#include "reverb.h"

#include <cmath>
#include <numeric>

namespace Synth {
namespace {

// A ring buffer whose cursor stands on the oldest sample, the next to be overwritten; Oldest must
// therefore be read before Push.
class Delay {
public:
    explicit Delay(size_t samples) : _samples(samples) {}

    double Seconds() const { return ToSeconds(_samples.size()); }
    double Oldest() const { return _samples[_cursor]; }

    void Push(double sample) {
        _samples[_cursor] = sample;
        _cursor = (_cursor + 1) % _samples.size();
    }

private:
    Signal _samples;
    size_t _cursor = 0;
};

/// Eight echoes of unrelated lengths that feed each other, behind a few diffusers.
class Room {
public:
    explicit Room(double seconds) {
        for (const size_t length : {1049, 1277, 1511, 1747, 1993, 2311, 2647, 3001}) {
            const Delay delay(length);
            // The loss for one pass, chosen so that all passes within `seconds` multiply to 0.001,
            // or -60 dB: an echo of 0.03 s in a room of 0.6 s keeps 0.71 each time, for 20 passes.
            _echoes.push_back({.delay = delay, .gain = std::pow(0.001, delay.Seconds() / seconds)});
        }
    }

    void Push(double input) {
        for (Delay& diffuser : _diffusers) {
            // An all-pass step: it spreads a click over time but leaves the balance of frequencies
            // alone.
            const double stored = input + 0.6 * diffuser.Oldest();
            input = diffuser.Oldest() - 0.6 * stored;
            diffuser.Push(stored);
        }
        double sum = 0;
        for (Echo& echo : _echoes) {
            // Moving only part of the way to the new value dulls the treble a little more on each
            // round.
            echo.heard = std::lerp(echo.heard, echo.gain * echo.delay.Oldest(), 0.55);
            sum += echo.heard;
        }
        // Reflecting about the mean spreads each echo over all the others and loses no energy.
        const double mean = sum / static_cast<double>(_echoes.size());
        for (Echo& echo : _echoes) echo.delay.Push(input + echo.heard - 2 * mean);
    }

    /// Each ear hears every other echo.
    double Heard(size_t ear) const {
        return (_echoes[ear].heard - _echoes[ear + 2].heard + _echoes[ear + 4].heard -
                _echoes[ear + 6].heard) /
               2;
    }

private:
    struct Echo {
        Delay delay;
        double gain = 0;
        double heard = 0;
    };

    std::vector<Delay> _diffusers{Delay(142), Delay(379), Delay(107), Delay(277)};
    std::vector<Echo> _echoes;
};

} // namespace

void AddReverb(Channels& sound, double level, double seconds) {
    const size_t length = sound.front().size() + ToSamples(seconds);
    for (Signal& channel : sound) channel.resize(length);

    Room room(seconds);
    Filter rumble;
    for (size_t i = 0; i < length; ++i) {
        // The input is read before the echoes are added to the same sample, so the output never
        // feeds back into the room. In mono, front and back are one channel and the midpoint
        // changes nothing.
        room.Push(rumble.Next(std::midpoint(sound.front()[i], sound.back()[i]), 220).high);
        for (size_t ear = 0; ear < sound.size(); ++ear) sound[ear][i] += level * room.Heard(ear);
    }
}

} // namespace Synth
