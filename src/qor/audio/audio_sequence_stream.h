#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/audio/audio_clip.h"
#include "qor/namespaces.h"

namespace Qor::Audio {

class AudioHandler;
class AudioStream;

/// Several clips, pauses or repeats, played one after another on the stream that owns it.
class AudioSequenceStream : public Object {
public:
    AudioSequenceStream(AudioStream& stream, const AudioHandler& request);

    /// Plays every pass and then completes the stream, which destroys the sequence.
    Routine Run();
    /// Goes back to the first clip once the current step is over.
    void Reset();

    bool Contains(std::string_view clipName) const;
    /// Seconds for one pass.
    float Length() const { return _length; }
    /// The passes to go, counting this one; negative is endless.
    int Repeats() const { return _repeats; }
    void SetRepeats(int repeats) { _repeats = repeats; }

private:
    bool BeginNextPass(bool anythingPlayed);

    AudioStream& _stream;
    std::vector<Ref<AudioClip>> _clips;
    std::vector<float> _intervals;
    float _length;
    int _repeats;
    size_t _index = 0;
    bool _delayNow = true; ///< The pause before the clip at `_index` is still to come.
};

/// Ends when the stream's source has run out or is gone; a paused source has not run out.
Wait WaitForEndAudio(AudioStream& stream);

} // namespace Qor::Audio
