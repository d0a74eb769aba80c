/*
 * Forms the static front of the sound system. Play requests become AudioHandler objects, the
 * master volume and pause go to the engine's listener, and group operations walk the containers
 * held in one static AudioState. That state is built on first use: it restores the saved volume,
 * makes one group for each settings entry and listens to the scene loader. Its valid_play flag
 * shuts out new sounds once the screen is obscured and lets them in again as loading advances.
 */
#include "qor/audio/audio_controller_base.h"

#include <algorithm>
#include <deque>

#include "engine/audio/audio_listener.h"
#include "engine/core/statics.h"
#include "engine/device/player_prefs.h"
#include "qor/core/ads_interop.h"
#include "qor/core/random_utils.h"
#include "qor/core/settings.h"
#include "qor/gui/canvas_constructor.h"
#include "qor/localization/localization_manager.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor::Audio {
namespace {

/// Adverts are silent when the master volume is below this.
constexpr float audibleVolume = 0.01f;

struct AudioState : Object {
    // Appending to a deque leaves its elements where they are, so the pointers and references that
    // GetGroups and GroupAt give out stay valid.
    std::deque<AudioStreamContainer> groups;
    bool valid_play = true;

    AudioState() {
        const float volume =
            PlayerPrefs::GetFloat(AudioControllerBase::main_volume_settings_pref, 1);
        // Goes to the listener directly, since AudioControllerBase::SetVolume would ask for this
        // same state while it is still being built.
        AudioListener::SetVolume(volume);
        AudioListener::SetPause(false);
        AdsInterop::SetMuteSounds(volume < audibleVolume);

        for (const AudioGroupSettings& group : QorSettings::settings().audio_groups) {
            // Taken before the group is added, so the first gets index 0 and the name "FX", and a
            // fourth gets "Id 3".
            const int index = static_cast<int>(groups.size());
            groups.emplace_back(AudioGroupSettings::GetDefaultNameGroup(index), group);
        }
        SceneLoaderBase::OnScreenObscured() += {this, &AudioState::OnSceneTransitionStart};
        SceneLoaderBase::OnLoadProgressChange() += {this, &AudioState::OnSceneLoadProgressChange};
    }

    void OnSceneTransitionStart() {
        AudioControllerBase::ReleaseLeaveMusic();
        valid_play = false;
    }

    // At exactly 0.5 new sounds are still barred.
    void OnSceneLoadProgressChange(float progress) { valid_play = progress > 0.5f; }
};

/// The set-up writes the listener's volume and pause, so it has to come before any use of them.
void EnsureSetUp() {
    Static<AudioState>();
}

} // namespace

AudioHandler AudioControllerBase::Play(ClipList clips) {
    EnsureSetUp();
    return AudioHandler(std::move(clips));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& names) {
    // An empty list has no element to pick, so it is passed on as it is. Starting such a request
    // plays nothing but still calls its actions.
    return Play(names.empty() ? ClipList(names) : ClipList(Utils::GetRandomElement(names)));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<Ref<AudioClip>>& clips) {
    return Play(clips.empty() ? ClipList(clips) : ClipList(Utils::GetRandomElement(clips)));
}

PlayingSound AudioControllerBase::PlayMusic(ClipList clip, float volume, bool loop) {
    // With duplicates off, asking for music that is playing already applies this volume and loop
    // setting to it.
    return Play(std::move(clip))
        .LikeMusic()
        .Volume(volume)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

PlayingSound AudioControllerBase::PlayVoice(ClipList name, float volume_override, bool loop) {
    return Play(std::move(name))
        .LikeVoice()
        .Volume(volume_override)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

Ref<AudioClip> AudioControllerBase::GetSound(std::string_view name) {
    return LocalizationManager::GetSound(name);
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    EnsureSetUp();
    AudioListener::SetVolume(volume);
    if (!save_prefs) return;
    PlayerPrefs::SetFloat(main_volume_settings_pref, volume);
    AdsInterop::SetMuteSounds(volume < audibleVolume);
}

float AudioControllerBase::GetVolume() {
    EnsureSetUp();
    return AudioListener::Volume();
}

void AudioControllerBase::Mute(bool main_mute, bool save_prefs) {
    // Unmuting sets full volume, not the earlier one: 0.3, muted and unmuted, becomes 1.
    SetVolume(main_mute ? 0 : 1, save_prefs);
}

bool AudioControllerBase::IsMuted() {
    // Only an exact 0 counts as muted. A volume of 0.005 does not, although saving it silences the
    // adverts.
    return GetVolume() == 0;
}

void AudioControllerBase::Pause(bool param) {
    EnsureSetUp();
    AudioListener::SetPause(param);
}

bool AudioControllerBase::IsPaused() {
    EnsureSetUp();
    return AudioListener::IsPaused();
}

bool AudioControllerBase::IsEnabledSounds() {
    // With no groups at all, all_of is true and the answer is false.
    return !IsMuted() && !std::ranges::all_of(GetGroups(), &AudioStreamContainer::IsMuted);
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups()) group->Mute(mute, save_prefs);
}

void AudioControllerBase::EnableSounds(bool enable, bool save_prefs) {
    MuteAllStreams(!enable, save_prefs);
}

int AudioControllerBase::StopSound(std::string_view name, float fade_duration) {
    int count = 0;
    for (AudioStreamContainer* group : GetGroups()) count += group->StopSound(name, fade_duration);
    return count;
}

bool AudioControllerBase::IsSoundPlaying(std::string_view name, bool searchInWholeSequence) {
    return std::ranges::any_of(GetGroups(), [&](const AudioStreamContainer* group) {
        return group->IsSoundPlaying(name, searchInWholeSequence);
    });
}

void AudioControllerBase::Release(bool leave_music) {
    // The choice goes by each group's music-like setting, not by the MUSIC index. The 0 asks for a
    // stop without a fade.
    for (AudioStreamContainer* group : leave_music ? GetGroups(false) : GetGroups()) {
        group->StopSounds(0);
    }
}

void AudioControllerBase::ReleaseLeaveMusic() {
    Release(true);
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    // Asking for the state first makes sure the constructor has subscribed before the handler is
    // removed. The handler has to name the same object and method as there, or the removal would
    // find nothing.
    const Action<> handler = {Static<AudioState>(), &AudioState::OnSceneTransitionStart};
    SceneLoaderBase::OnScreenObscured() -= handler;
    // Coming after the removal, this leaves a single subscription however often it is switched on.
    if (enabled) SceneLoaderBase::OnScreenObscured() += handler;
}

bool AudioControllerBase::IsValidPlay() {
    bool& valid_play = Static<AudioState>().valid_play;
    // Reopens playback if a transition ended without reporting progress above 0.5. Otherwise the
    // flag would stay false until some later load.
    if (!valid_play && !SceneLoaderBase::IsLoadingLevel()) valid_play = true;
    return valid_play;
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
    AudioStreamContainer* group = nullptr;
    // When GroupAt throws, the assignment is never reached and the pointer stays null.
    Utils::Try("", [&] { group = &GroupAt(index); });
    return group;
}

AudioStreamContainer& AudioControllerBase::GroupAt(int index) {
    auto& groups = Static<AudioState>().groups;
    // With three groups, 0 to 2 are valid. The check is needed because indexing a deque out of
    // range is undefined behaviour.
    if (index < 0 || index >= std::ssize(groups)) {
        throw std::out_of_range(fmt::format("There is no audio group {}", index));
    }
    return groups[index];
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
    std::vector<AudioStreamContainer*> groups;
    for (AudioStreamContainer& group : Static<AudioState>().groups) groups.push_back(&group);
    return groups;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
    std::vector<AudioStreamContainer*> groups = GetGroups();
    // Removes pointers from the local list only. The groups themselves are untouched, and the rest
    // keep their index order.
    std::erase_if(groups, [music_like](auto* group) { return group->IsMusicLike() != music_like; });
    return groups;
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(RectTransform& parent) {
    // Throws unless the settings define at least three groups, as MUSIC is index 2.
    AudioStreamContainer& music = GroupAt(AudioGroupSettings::MUSIC);
    // The reference outlives this call because the group belongs to the static state. The toggle
    // shows "enabled", hence the negation, and its change is not saved.
    const auto onChange = [&music](auto&, bool isOn) { music.Mute(!isOn, false); };
    CanvasConstructor::AddToggle(parent, "Enable Music", !music.IsMuted(), {music, onChange});
}

} // namespace Qor::Audio
