/*
 * Holds the enabled listeners, the master volume and the pause flag in one static state, which
 * outlives the components. Enabling appends to the list and disabling removes from it, so its last
 * entry is the current listener.
 */
#include "engine/audio/audio_listener.h"

#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/statics.h"

namespace Engine {
namespace {

struct Listening {
    std::vector<Ref<AudioListener>> listeners;
    float volume = 1;
    bool pause = false;
};

} // namespace

Ref<AudioListener> AudioListener::Current() {
    const auto& listeners = Static<Listening>().listeners;
    return listeners.empty() ? nullptr : listeners.back();
}

float AudioListener::Volume() {
    return Static<Listening>().volume;
}

void AudioListener::SetVolume(float volume) {
    // Kept as given; the output limits it to between 0 and 1 when it next works out the gains.
    Static<Listening>().volume = volume;
}

bool AudioListener::IsPaused() {
    return Static<Listening>().pause;
}

void AudioListener::SetPause(bool pause) {
    // An application that goes to the background may not run another frame.
    if (std::exchange(Static<Listening>().pause, pause) != pause)
        Static<AudioOutput>().UpdateVoices();
}

void AudioListener::OnEnable() {
    Static<Listening>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Static<Listening>().listeners, Ref<AudioListener>(this));
}

} // namespace Engine
