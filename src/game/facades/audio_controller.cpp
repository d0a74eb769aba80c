/*
 * Turns calls that name a `StreamGroup` into calls on the framework's audio by group number. The
 * play overloads build one `AudioHandler` request from the clips, group, volume and loop flag, add
 * pauses if wanted, and then start it; those with a `custom_src` go through `StartOn` and return
 * the time left. The group calls find their container through `GetGroup` and pass the work on to
 * it.
 */
#include "game/facades/audio_controller.h"

namespace Qor {
namespace {

AudioHandler Request(ClipList clips, StreamGroup group, float volume, bool loop) {
    return AudioController::Play(std::move(clips)).Group(group).Volume(volume).Loop(loop);
}

AudioHandler SpacedRequest(ClipList names, StreamGroup group, float interval, float volume,
                           bool loop) {
    // The count has to be read before `names` is moved into the request. Three entries with an
    // interval of 0.5 give {0.5, 0.5, 0.5}; an interval of zero or below gives an empty list, so
    // no pause is added.
    const std::vector<float> intervals(interval > 0 ? names.entries : 0, interval);
    return Request(std::move(names), group, volume, loop).AddIntervals(intervals);
}

float StartOn(Ref<AudioSource> source, AudioHandler request, float pitch, Action<> on_complete) {
    // Pitch and callback are set before `Start`, and the time left is read from the sound that
    // `Start` returns.
    return request.Pitch(pitch).OnComplete(std::move(on_complete)).Start(source).TimeLeft();
}

} // namespace

AudioStreamContainer& AudioController::GetGroup(StreamGroup group) {
    // The enumerator's numeric value is the key of the group, so renumbering `StreamGroup` would
    // send these calls to other groups.
    return GroupAt(static_cast<int>(group));
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
    GetGroup(group).SetVolume(volume);
}

float AudioController::GetGroupVolume(StreamGroup group) {
    return GetGroup(group).Volume();
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
    GetGroup(group).Mute(param, save_settings);
}

int AudioController::StopSound(std::string_view name, StreamGroup group) {
    return GetGroup(group).StopSound(name, 0);
}

void AudioController::Release(StreamGroup group) {
    GetGroup(group).StopSounds(0);
}

bool AudioController::IsSoundPlaying(std::string_view name, StreamGroup group) {
    return GetGroup(group).IsSoundPlaying(name, false);
}

PlayingSound AudioController::PlaySound(ClipList sound, StreamGroup group, float volume_override,
                                        bool loop) {
    return Request(std::move(sound), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(ClipList clips, StreamGroup group,
                                        std::vector<float> intervals, float volume_override,
                                        bool loop) {
    // The caller's list goes to the handler unchanged, unlike the overload with a single interval,
    // which builds its list from the number of entries.
    return Request(std::move(clips), group, volume_override, loop)
        .Intervals(std::move(intervals))
        .Start();
}

PlayingSound AudioController::PlaySound(ClipList names, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
    return SpacedRequest(std::move(names), group, interval, volume_override, loop).Start();
}

void AudioController::SetStreamsVolume(float volume, StreamGroup group) {
    SetStreamsVolume(group, volume);
}

// The type of the second argument picks the overload: a bool chooses between the music and the
// sounds volume, a `StreamGroup` addresses one group.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music) {
        SetMusicVolume(volume, false);
    } else {
        SetSoundsVolume(volume, false);
    }
}

void AudioController::EnableMusic(bool param) {
    // The flag is turned round, since the container is told to mute: `EnableMusic(false)` mutes
    // MUSIC with `true`.
    MuteStreams(StreamGroup::MUSIC, !param, true);
}

float AudioController::PlaySound(ClipList sound, Ref<AudioSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch,
                                 Action<> on_complete) {
    const AudioHandler request = Request(std::move(sound), group, volume_override, loop);
    return StartOn(custom_src, request, pitch, std::move(on_complete));
}

float AudioController::PlaySound(ClipList clips, Ref<AudioSource> custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop,
                                 float pitch, Action<> on_complete) {
    AudioHandler request = Request(std::move(clips), group, volume_override, loop);
    return StartOn(custom_src, request.Intervals(std::move(intervals)), pitch,
                   std::move(on_complete));
}

float AudioController::PlaySound(ClipList names, Ref<AudioSource> custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch,
                                 Action<> on_complete) {
    const AudioHandler request =
        SpacedRequest(std::move(names), group, interval, volume_override, loop);
    return StartOn(custom_src, request, pitch, std::move(on_complete));
}

bool Common::IsMusicLikeGroup(StreamGroup group) {
    return AudioController::GetGroup(group).IsMusicLike();
}

bool Common::IsGroupSettingsMuted(StreamGroup group) {
    // The group's own mute flag is not consulted, unless the group is itself MUSIC or FX.
    const StreamGroup governing = IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX;
    return AudioController::GetGroup(governing).IsMuted();
}

float Common::GetGroupVolume(StreamGroup group) {
    return AudioController::GetGroupVolume(group);
}

bool Common::IsSoloGroup(StreamGroup group) {
    return AudioController::GetGroup(group).Solo();
}

} // namespace Qor
