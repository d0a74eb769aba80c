#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qor/audio/audio_handler.h"
#include "qor/audio/audio_stream_container.h"

namespace Engine {
class RectTransform;
}

namespace Qor::Audio {

/// The way into the framework's sound: play requests, the audio groups and the master volume. It
/// sets itself up on first use. While a scene transition hides the screen, it stops all but music
/// and bars new sounds.
class AudioControllerBase {
public:
    static constexpr std::string_view main_volume_settings_pref = "QorMainVolume";
    /// Starts a pause in a list of names, as in "||0.5".
    static constexpr std::string_view PAUSE = "||";

    AudioControllerBase() = delete;

    /// Nothing sounds until the request is started.
    static AudioHandler Play(ClipList clips);
    /// One of the list, each as likely as the next.
    static AudioHandler PlayRandom(const std::vector<std::string>& names);
    static AudioHandler PlayRandom(const std::vector<Ref<AudioClip>>& clips);
    /// These two do not restart a sound that is playing already.
    static PlayingSound PlayMusic(ClipList clip, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(ClipList name, float volume_override = 1, bool loop = false);
    /// The clip of that name in the current language; none, after an error, when there is none.
    static Ref<AudioClip> GetSound(std::string_view name);

    /// The master volume. Saving it also tells the adverts whether to be silent.
    static void SetVolume(float volume, bool save_prefs);
    static float GetVolume();
    static void Mute(bool main_mute, bool save_prefs);
    static bool IsMuted();
    static void Pause(bool param);
    static bool IsPaused();
    /// True when the master volume and at least one group are on.
    static bool IsEnabledSounds();

    /// Sets every group that is not music-like.
    static void SetSoundsVolume(float volume, bool save_prefs);
    static void SetMusicVolume(float volume, bool save_prefs);
    /// Deprecated, as is the next: use `Mute`, here or on a group.
    static void MuteAllStreams(bool mute, bool save_prefs);
    static void EnableSounds(bool enable, bool save_prefs);

    /// Gives the number of sounds stopped.
    static int StopSound(std::string_view name, float fade_duration = 0);
    static bool IsSoundPlaying(std::string_view name, bool searchInWholeSequence = false);
    static void Release(bool leave_music);
    static void ReleaseLeaveMusic();

    /// Switches off, or on again, the stop and the bar at scene transitions.
    static void ReleaseOnChangeScene(bool enabled);
    /// False while new sounds are barred.
    static bool IsValidPlay();

    /// Null, after an error in the log, when there is no such group.
    static AudioStreamContainer* GetGroup(int index);
    static std::vector<AudioStreamContainer*> GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);

    static void AddMuteMusicToHiddenMenu(RectTransform& parent);

protected:
    /// Throws when there is no such group.
    static AudioStreamContainer& GroupAt(int index);
};

} // namespace Qor::Audio
