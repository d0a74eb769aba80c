/*
 * Prepares at loading what animators would otherwise look up by name: transitions get pointers to
 * their states, and tracks get indices into one merged list of targets. The pointers lead into
 * `states`, so that vector must not grow or be reordered afterwards.
 */
#include "engine/animation/animator_controller.h"

namespace Engine {

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

Ref<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    for (const State& state : states) {
        if (state.clip && state.clip->Name() == name) return state.clip;
    }
    return {};
}

void AnimatorController::Read(const Json& json, const Reader& reader) {
    Asset::Read(json, reader);
    // `FirstState` relies on this.
    if (states.empty()) throw JsonError("needs at least one state").Within("states");
    for (Transition& transition : transitions) Link(transition);
    for (State& state : states) {
        if (!state.clip) continue;
        for (const AnimationTrack& track : state.clip->tracks) {
            state.trackTargets.push_back(AddTarget(track));
        }
    }
}

void AnimatorController::Link(Transition& transition) const {
    const auto find = [this](const std::string& name) {
        if (const State* state = FindState(name)) return state;
        throw JsonError(fmt::format("there is no state \"{}\"", name)).Within("transitions");
    };
    if (!transition.from.empty()) transition.source = find(transition.from);
    transition.destination = find(transition.to);
}

// Tracks of the same name share one target. If one clip moves "Leg" and another turns it, the
// target has both flags, and each state then writes both parts. That is how a part returns to rest
// in a state that doesn't animate it.
size_t AnimatorController::AddTarget(const AnimationTrack& track) {
    const size_t index =
        std::ranges::find(_targets, track.target, &Target::name) - _targets.begin();
    if (index == _targets.size()) _targets.push_back({track.target});
    Target& target = _targets[index];
    target.moves |= !track.position.IsEmpty();
    target.turns |= !track.rotation.IsEmpty();
    target.scales |= !track.scale.IsEmpty();
    return index;
}

} // namespace Engine
