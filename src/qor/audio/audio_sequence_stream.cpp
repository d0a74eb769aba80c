/*
 * Steps through a request's pauses and clips in one coroutine and completes the owning stream
 * after the last pass. `Run` takes the pause at `_index`, then the clip there, and `BeginNextPass`
 * decides whether to go round again. The clips and pauses are copied from the request, while
 * `Reset` and the repeat count take effect between steps.
 */
#include "qor/audio/audio_sequence_stream.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "qor/audio/audio_handler.h"
#include "qor/audio/audio_log.h"
#include "qor/audio/audio_stream.h"

namespace Qor::Audio {

AudioSequenceStream::AudioSequenceStream(AudioStream& stream, const AudioHandler& request)
    : _stream(stream),
      _clips(request.Settings().audio_clips),
      _intervals(request.Settings().intervals),
      _length(request.CalculateFullLength()),
      _repeats(request.Settings().repeats) {}

Routine AudioSequenceStream::Run() {
    bool anythingPlayed = false;
    while (true) {
        // With two clips and intervals {1, 0.5, 2} a pass is 1 s, clip, 0.5 s, clip, 2 s. Clips
        // beyond the last interval follow on directly.
        if (_delayNow && _index < _intervals.size()) {
            _delayNow = false;
            const float pause = _intervals[_index];
            const Wait wait =
                _stream.RunsOnRealTime() ? WaitForSecondsRealtime(pause) : WaitForSeconds(pause);
            co_yield wait;
        } else if (_index < _clips.size()) {
            _delayNow = true;
            if (!_stream.PlayClip(_clips[_index++])) continue;
            anythingPlayed = true;
            co_yield WaitForEndAudio(_stream);
        } else if (!BeginNextPass(std::exchange(anythingPlayed, false))) {
            break;
        }
    }
    // No member may be touched after this call, since `Stop` deletes the sequence.
    _stream.CompleteStream();
}

void AudioSequenceStream::Reset() {
    _index = 0;
    _delayNow = true;
}

bool AudioSequenceStream::Contains(std::string_view clipName) const {
    return std::ranges::any_of(_clips, [clipName](const Ref<AudioClip>& clip) {
        return clip && EqualsIgnoringCase(clip->Name(), clipName);
    });
}

bool AudioSequenceStream::BeginNextPass(bool anythingPlayed) {
    if (_repeats == 0 || _repeats == 1) return false;
    // Without this check, endless repeats of missing clips with no pauses would spin here and
    // never yield.
    if (!anythingPlayed) {
        AudioLog.Error("A repeating sequence has nothing to play and was ended.");
        return false;
    }
    // A count of 3 goes to 2 and then 1, which makes three passes; a negative count stays as it
    // is.
    if (_repeats > 0) --_repeats;
    Reset();
    return true;
}

Wait WaitForEndAudio(AudioStream& stream) {
    return WaitUntil({stream, [&stream] {
                          stream.RefreshSource(); // The time scale may have changed.
                          const Ref<AudioSource> source = stream.Source();
                          return !source || source->IsStopped();
                      }});
}

} // namespace Qor::Audio
