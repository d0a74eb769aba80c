#pragma once

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "qor/namespaces.h"

namespace Qor::Audio {

/// What a request plays. Wherever one is wanted, pass a sound name, a clip, or a list of either:
///
///     Play("Cat");    Play(clip);    Play({"Cat", "||0.5", "Dog"});
///
/// Among several names, "||" and a number is a pause of that many seconds. Whatever is wrong is
/// logged, and at worst leaves no clips.
struct ClipList {
    using Caller = std::source_location;

    ClipList(const char* name, Caller caller = Caller::current());
    ClipList(std::string_view name, Caller caller = Caller::current());
    ClipList(const std::string& name, Caller caller = Caller::current());
    ClipList(std::initializer_list<std::string> names, Caller caller = Caller::current());
    ClipList(const std::vector<std::string>& names, Caller caller = Caller::current());
    ClipList(Ref<AudioClip> clip, Caller caller = Caller::current());
    ClipList(std::vector<Ref<AudioClip>> list, Caller caller = Caller::current());

    std::vector<Ref<AudioClip>> clips;
    std::vector<float> intervals; ///< The pause before each clip, and perhaps one after the last.
    size_t entries;               ///< How many names or clips were given, found or not.
    Caller caller;

private:
    void FindSequence(const std::vector<std::string>& names);
};

} // namespace Qor::Audio
