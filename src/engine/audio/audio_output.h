#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class AudioSource;
class SoundDevice;
class Voice;

/// Moves the playing sources on with each frame and, once a device is open, makes them heard. It is
/// kept as `Static<AudioOutput>()`.
///
/// Any number of sources may play. Only those that can be heard take up a voice of the device, the
/// loudest first; the others just keep time, as all do when there is no device.
class AudioOutput {
public:
    static constexpr size_t maxVoices = 128;

    AudioOutput();
    ~AudioOutput();

    /// Plays through the sound card from now on. With none, it warns and the run stays silent.
    void OpenSpeakers();
    /// Mixes each frame's worth of sound into memory from now on. Throws when it cannot.
    void OpenLoopback();
    /// What has been mixed since the last call: left and right interleaved, 44,100 pairs a second.
    std::vector<float> TakeSamples() { return std::exchange(_samples, {}); }

    std::vector<std::string> PlayingClipNames() const;
    size_t VoiceCount() const;

    /// Hands the present state of the sources to the device.
    void UpdateVoices();
    /// The frame loop calls it.
    void RunFrame();

private:
    friend class AudioSource;

    struct Playback;
    struct FadingVoice;

    void Add(AudioSource& source);
    void Close();
    void GiveVoice(Playback& playback);
    void TakeVoice(Playback& playback);
    void Advance(Playback& playback, double seconds);

    std::unique_ptr<SoundDevice> _device;
    std::vector<Playback> _playbacks;
    std::vector<FadingVoice> _fading;

    bool _isLoopback = false;
    double _unmixedFrames = 0;
    std::vector<float> _samples;
};

} // namespace Engine
