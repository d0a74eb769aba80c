/*
 * Holds the streams of one audio group and applies the group's volume, mute and time scale setting
 * to them. `GetEmpty` lends out an idle pooled stream or makes a new one, and the stream takes
 * itself off the list through `UnbindStream` if its source was not pooled. Volume and mute are
 * read from the player's preferences at construction and saved on request. Stop and query calls
 * also go to outside handlers, which can add sounds of their own to the count.
 */
#include "qor/audio/audio_stream_container.h"

#include <algorithm>
#include <cmath>

#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/game_object.h"
#include "qor/audio/audio_log.h"
#include "qor/audio/audio_stream.h"
#include "qor/core/next_frame_call.h"

namespace Qor::Audio {
namespace {

// The group's name is appended to both keys, so renaming a group loses its saved volume and mute.
constexpr const char* volumeKey = "qorgroupvolume";
constexpr const char* mutedKey = "qorgroupmuted";
constexpr float fadeStepSeconds = 0.2f;
constexpr size_t recommendedStreams = 15;

} // namespace

AudioStreamContainer::AudioStreamContainer(std::string name, const AudioGroupSettings& settings)
    : _stream_type_name(std::move(name)),
      _group_settings(settings),
      _src_parent(GameObject::Create("[" + Name() + "] AudioSources")),
      _volume(PlayerPrefs::GetFloat(volumeKey + Name(), 1)),
      _mute(PlayerPrefs::GetInt(mutedKey + Name()) == 1),
      _solo_playing(settings.isSoloGroup) {
    // The pooled sources live on this object, so it must survive a change of scene.
    DontDestroyOnLoad(*_src_parent);
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
    if (save_prefs) SaveVolume(volume);
    // Streams and handlers get the scaled value, while `_volume` and the preferences keep the
    // plain one: 0.5 with a multiplier of 0.8 sends out 0.4 and stores 0.5.
    const float scaled = volume * _group_settings.volume_multiplier;
    for (const auto& stream : _elements) stream->OnGroupVolume(scaled);
    // Handlers still read the old volume from the group, and the new one from its sources.
    OnGroupVolumeChanged.ForEach([&](const Action<float>& handler) {
        Utils::Try("Audio group " + Name(), [&] { handler(scaled); });
    });
    _volume = volume;
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool save_prefs) {
    // Written this way round, the test sends a NaN duration to the immediate change as well.
    if (!(duration > 0)) return SetVolume(volume, save_prefs);
    // The final volume is saved up front, so a fade that is cut short still leaves it in the
    // preferences.
    if (save_prefs) SaveVolume(volume);
    _fadeVolumeAction.Stop();
    _fadeVolumeAction =
        Coroutine::Start(FadeVolume(std::clamp(volume, 0.0f, 1.0f), duration), *this);
}

void AudioStreamContainer::SaveVolume(float volume) const {
    PlayerPrefs::SetFloat(volumeKey + Name(), volume);
    NextFrameCall::SavePrefs();
}

Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    // From 1 to 0.4 in 1.2 s the step is 0.6 / 1.2 * 0.2 = 0.1, which makes six steps. The first
    // is taken at once, and a fade shorter than one step jumps straight to the target.
    const float step = std::abs(_volume - target) / duration * fadeStepSeconds;
    while (_volume != target) {
        // Rounding must not leave a sliver for one more step.
        const bool isLast = std::abs(_volume - target) <= step * 1.001f;
        SetVolume(isLast ? target : MoveTowards(_volume, target, step));
        // Real time keeps the fade going while the game's time scale is 0.
        co_yield WaitForSecondsRealtime(fadeStepSeconds);
    }
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    _mute = param;
    if (save_prefs) {
        PlayerPrefs::SetInt(mutedKey + Name(), param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // The streams read `_mute` back from the group, so it has to be set before this. The handlers
    // then find the sources already changed.
    RefreshStreams();
    OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
    _handle_time_scale = handle;
    RefreshStreams();
}

void AudioStreamContainer::RefreshStreams() {
    for (const auto& stream : _elements) stream->RefreshSource();
}

// Stopping a stream can remove it and start others, so the three loops that stop work on copies.

int AudioStreamContainer::StopSound(std::string_view name, float fade_duration) {
    // An empty name matches nothing here; `StopSounds` is the call that stops everything.
    if (name.empty()) return 0;
    AudioLog.Log("StopSound {} with fade {}", name, fade_duration);
    int count = 0;
    for (const auto& stream : std::vector(_elements)) {
        if (!stream->IsPlayingClip(name, true)) continue;
        stream->Stop(fade_duration);
        ++count;
    }
    // The count includes sounds that are still fading out, and whatever the handlers add for
    // sounds of their own.
    return CountWith(OnStopSound, name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const auto streams = _elements;
    // Idle streams may be in the list too; for them `Stop` returns without doing anything.
    for (const auto& stream : streams) stream->Stop(fade_duration);
    CountWith(OnStopSound, {}, static_cast<int>(streams.size()));
}

void AudioStreamContainer::OnPrepareNewSound() {
    // In a solo group this has to run before the new sound takes its stream, or that sound could
    // be stopped as well.
    if (!_solo_playing) return;
    int count = 0;
    for (const auto& stream : std::vector(_elements)) {
        // A sound with completion listeners plays on beside the new one, because stopping it would
        // drop those listeners uncalled.
        if (stream->OnComplete.IsEmpty()) {
            stream->Stop();
            ++count;
        } else {
            AudioLog.Error(
                "[{}] Sound {} cannot be stopped due to SOLO playback, as it has "
                "listeners for OnComplete.",
                Name(), stream->GetClipName());
        }
    }
    CountWith(OnStopSound, {}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view name, bool searchInWholeSequence) const {
    if (name.empty()) return false;
    for (const auto& stream : _elements) {
        if (stream->IsPlayingClip(name, searchInWholeSequence)) return true;
    }
    // The handlers are asked only when none of the group's own streams matches.
    return CountWith(OnSoundPlayingRequest, name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    return std::ranges::any_of(_elements, &AudioStream::IsPlaying) ||
           CountWith(OnSoundPlayingRequest, {}, 0) > 0;
}

std::optional<PlayingSound> AudioStreamContainer::GetPlaying(std::string_view name) const {
    for (const auto& stream : _elements) {
        // The first match in list order wins, and a sequence matches by any of its clips, not just
        // the current one.
        if (stream->IsPlayingClip(name, true)) return PlayingSound(*stream);
    }
    return std::nullopt;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : _elements) {
        if (stream->IsPlaying()) sounds.emplace_back(*stream);
    }
    return sounds;
}

int AudioStreamContainer::CountWith(const CounterCallback& event, std::string_view name,
                                    int count) const {
    event.ForEach([&](const CounterCallback::Handler& handler) {
        // Each handler works on the same running count: if two streams were stopped here and a
        // handler adds one, the caller gets 3.
        Utils::Try("Audio group " + Name(), [&] { handler(name, count); });
    });
    return count;
}

AudioStream& AudioStreamContainer::GetEmpty() {
    for (const auto& stream : _elements) {
        // The stream is not marked as taken until `Play` runs on it, so a second call before then
        // can return the same one. Lent sources are passed over, since they belong to their
        // callers.
        if (!stream->IsPlaying() && stream->IsPooled()) return *stream;
    }
    AudioLog.Log("Creating new stream on group {}", Name());
    // The size is tested before the new stream is added, so the first report comes with the
    // seventeenth, and another with each one created after that while the list stays as long.
    if (Application::IsEditor() && _elements.size() > recommendedStreams) ReportCrowdedPool();
    return AudioStream::Create(*_src_parent->AddComponent<AudioSource>(), *this);
}

void AudioStreamContainer::ReportCrowdedPool() const {
    std::string active;
    for (size_t i = 0; i < _elements.size(); ++i) {
        if (_elements[i]->IsPlaying())
            active += fmt::format("{}. {}\n", i, _elements[i]->GetClipName());
    }
    AudioLog.Error(
        "Too many [{}] sound streams are created for {} group.\n"
        "It is recommended to take measures to reduce their number.\n"
        "List active streams now:\n{}",
        _elements.size(), Name(), active);
}

void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
    _elements.push_back(std::move(stream));
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    // This can destroy the stream, so a caller that goes on using it must hold its own pointer, as
    // `AudioStream::Stop` does.
    std::erase_if(_elements, [&stream](const auto& each) { return each.get() == &stream; });
}

} // namespace Qor::Audio
