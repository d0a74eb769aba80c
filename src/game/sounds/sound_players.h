#pragma once

#include <string>
#include <vector>

#include "game/facades/stream_group.h"
#include "game/namespaces.h"
#include "qor/audio/audio_handler.h"

namespace Game::Scripts::SoundComponents {

/// What the small players below share. None of them starts a sound that its group plays already.
class SoundPlayer {
public:
    /// The handle of the last sound started.
    const Audio::PlayingSound& PlayingSound() const { return _playingSound; }

protected:
    SoundPlayer(StreamGroup group, Ref<AudioSource> source)
        : _streamGroup(group), _audioSource(source) {}

    Audio::PlayingSound Start(AudioHandler request, bool loop) const;

    StreamGroup _streamGroup;
    Ref<AudioSource> _audioSource; ///< None to use the group's pool.
    Audio::PlayingSound _playingSound;
};

/// Plays one of a fixed set of sounds at random, cutting off the one before.
class SoundPlayerOneShot : public SoundPlayer {
public:
    SoundPlayerOneShot(StreamGroup group, Ref<AudioClip> clip);
    SoundPlayerOneShot(StreamGroup group, std::vector<Ref<AudioClip>> clips);
    SoundPlayerOneShot(StreamGroup group, std::string name);
    SoundPlayerOneShot(StreamGroup group, std::vector<std::string> names);

    void Play();

private:
    std::vector<Ref<AudioClip>> _audioClips;
    std::vector<std::string> _audioClipNames;
};

/// Plays whatever it is given, or one of a list at random, cutting off the one before.
class SoundPlayerOneShotAny : public SoundPlayer {
public:
    explicit SoundPlayerOneShotAny(StreamGroup group, Ref<AudioSource> source = nullptr)
        : SoundPlayer(group, source) {}

    void Play(Ref<AudioClip> clip);
    void Play(const std::vector<Ref<AudioClip>>& clips);
    void Play(const std::string& name);
    void Play(const std::vector<std::string>& names);
    /// The handle is not kept when the player has a source of its own.
    void PlayByHandler(AudioHandler request);
};

/// One sound that can be paused and resumed.
class SoundPlayerSingle : public SoundPlayer {
public:
    SoundPlayerSingle(StreamGroup group, Ref<AudioClip> clip, bool loop, Ref<AudioSource> source);
    SoundPlayerSingle(StreamGroup group, std::string name, bool loop);

    /// A looping sound that is under way is resumed, not restarted.
    void Play();
    void Pause();
    void Stop() { _playingSound.Stop(); }
    void SwitchPlayPause(bool play) { play ? Play() : Pause(); }

private:
    Ref<AudioClip> _audioClip;
    std::string _audioClipName;
    bool _loop;
};

} // namespace Game::Scripts::SoundComponents
