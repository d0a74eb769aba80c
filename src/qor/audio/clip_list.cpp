/*
 * Turns the names or clips of a request into a list of clips with pauses between them. The
 * constructors for a single name or clip wrap it in a vector and delegate, so the checks are made
 * in the two vector constructors. Several names go through FindSequence, the one place that fills
 * the intervals.
 */
#include "qor/audio/clip_list.h"

#include <cmath>

#include "engine/core/strings.h"
#include "qor/audio/audio_controller_base.h"
#include "qor/audio/audio_log.h"
#include "qor/core/text_utils.h"

namespace Qor::Audio {
namespace {

float PauseSeconds(std::string_view entry) {
    entry.remove_prefix(AudioControllerBase::PAUSE.size());
    const float seconds = ParseNumber<float>(Trim(entry)).value_or(0);
    // Parsing can yield infinity or NaN, which would spoil the running sum in FindSequence.
    return std::isfinite(seconds) ? seconds : 0;
}

} // namespace

ClipList::ClipList(const char* name, Caller caller) : ClipList(std::string(name), caller) {}

ClipList::ClipList(std::string_view name, Caller caller) : ClipList(std::string(name), caller) {}

ClipList::ClipList(const std::string& name, Caller caller) : ClipList(std::vector{name}, caller) {}

ClipList::ClipList(std::initializer_list<std::string> names, Caller caller)
    : ClipList(std::vector(names), caller) {}

ClipList::ClipList(const std::vector<std::string>& names, Caller caller)
    : entries(names.size()), caller(caller) {
    if (names.empty()) {
        AudioLog.Error("ArgumentNull - Audio clip names can not be empty!");
    } else if (names.size() > 1) {
        // Pause entries are recognised only here; a single name is looked up as a sound whatever
        // it starts with.
        FindSequence(names);
    } else if (const Ref<AudioClip> clip = AudioControllerBase::GetSound(names.front())) {
        clips.push_back(clip);
    }
}

ClipList::ClipList(Ref<AudioClip> clip, Caller caller) : ClipList(std::vector{clip}, caller) {}

ClipList::ClipList(std::vector<Ref<AudioClip>> list, Caller caller)
    : entries(list.size()), caller(caller) {
    if (list.empty()) {
        AudioLog.Error("ArgumentNull - AudioClips can not be empty!");
    } else if (!list.front()) {
        AudioLog.Error("You're trying to play a NULL AudioClip! Check it.");
    } else {
        clips = std::move(list);
    }
}

// Adds up pauses until a sound is found, then stores the sum in front of it. {"Cat", "||0.5",
// "||1", "Dog"} gives intervals 0 and 1.5. A name without a sound is skipped, but the pauses
// around it still count for the next clip.
void ClipList::FindSequence(const std::vector<std::string>& names) {
    float pause = 0;
    for (const std::string& name : names) {
        if (name.starts_with(AudioControllerBase::PAUSE)) {
            pause += PauseSeconds(name);
        } else if (const Ref<AudioClip> clip = AudioControllerBase::GetSound(name)) {
            intervals.push_back(std::exchange(pause, 0));
            clips.push_back(clip);
        }
    }
    if (clips.empty()) {
        AudioLog.Error("No sound was found for a queue! Sound Names: {}",
                       Utils::ConvertToString(names));
    } else if (pause > 0) {
        // A pause left over at the end makes the intervals one longer than the clips.
        intervals.push_back(pause);
    }
}

} // namespace Qor::Audio
