#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/statics.h"

namespace Testing {

/// The pitches of the test clips "Low" and "High", which are steady tones of half a second.
inline constexpr float LowHertz = 440;
inline constexpr float HighHertz = 1760;

/// A stretch of mixed sound.
struct Heard {
    std::vector<float> left;
    std::vector<float> right;

    /// The amplitude of one tone in the left channel.
    float Level(float hertz) const;
    float Rms() const;
    float Peak() const;
    /// The largest step from one sample to the next, which is how a click shows.
    float LargestStep() const;
};

/// What the loopback device has mixed since the last call.
Heard TakeHeard();

/// Gives a fixture ears: sound is really mixed from the start of the test.
template <class Fixture>
class Hearing : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Engine::Static<Engine::AudioOutput>().OpenLoopback();
    }

    /// Runs the frames and gives their sound.
    Heard Listen(double seconds) {
        TakeHeard();
        this->RunFor(seconds);
        return TakeHeard();
    }

    /// The next tenth of a second, once the latest change has settled.
    Heard Hear() {
        this->Step(2);
        return Listen(0.1);
    }
};

} // namespace Testing
