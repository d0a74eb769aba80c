#pragma once

#include "game/facades/stream_group.h"
#include "qor/audio/audio_controller_base.h"

namespace Qor {

/// The framework's sound, addressed by `StreamGroup`.
class AudioController : public AudioControllerBase {
public:
    using AudioControllerBase::GetGroup;
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;

    /// Throws when the settings have no such group.
    static AudioStreamContainer& GetGroup(StreamGroup group);

    /// Does not save it.
    static void SetStreamsVolume(StreamGroup group, float volume);
    static float GetGroupVolume(StreamGroup group);
    static void MuteStreams(StreamGroup group, bool param, bool save_settings);
    static int StopSound(std::string_view name, StreamGroup group);
    static void Release(StreamGroup group);
    /// Of a sequence, only the current clip counts.
    static bool IsSoundPlaying(std::string_view name, StreamGroup group);

    static PlayingSound PlaySound(ClipList sound, StreamGroup group = StreamGroup::FX,
                                  float volume_override = 1, bool loop = false);
    /// With a pause of its own before each clip.
    static PlayingSound PlaySound(ClipList clips, StreamGroup group, std::vector<float> intervals,
                                  float volume_override, bool loop);
    /// With the same pause before each.
    static PlayingSound PlaySound(ClipList names, StreamGroup group, float interval,
                                  float volume_override, bool loop);

    // The rest is deprecated.

    static void SetStreamsVolume(float volume, StreamGroup group);
    static void SetStreamsVolume(float volume, bool is_music);
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    static void EnableMusic(bool param);

    /// These play on `custom_src`, or on a pooled source when it is none, and give the time left.
    static float PlaySound(ClipList sound, Ref<AudioSource> custom_src, StreamGroup group,
                           float volume_override, bool loop, float pitch, Action<> on_complete);
    static float PlaySound(ClipList clips, Ref<AudioSource> custom_src, StreamGroup group,
                           std::vector<float> intervals, float volume_override, bool loop,
                           float pitch, Action<> on_complete);
    static float PlaySound(ClipList names, Ref<AudioSource> custom_src, StreamGroup group,
                           float interval, float volume_override, bool loop, float pitch,
                           Action<> on_complete);
};

namespace AudioHandlerExtensions {

inline AudioHandler& Group(AudioHandler& handler, StreamGroup group) {
    return handler.Group(group);
}
inline AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group) {
    return handler.Group(group);
}

/// Null, after an error in the log, when the settings have no such group.
inline AudioStreamContainer* Container(StreamGroup group) {
    return AudioControllerBase::GetGroup(static_cast<int>(group));
}

} // namespace AudioHandlerExtensions

namespace Audio {

/// Deprecated: ask `AudioController::GetGroup`.
class Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group);
    /// The mute flag of MUSIC for a music-like group, and that of FX for any other.
    static bool IsGroupSettingsMuted(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    static bool IsSoloGroup(StreamGroup group);
};

} // namespace Audio
} // namespace Qor
