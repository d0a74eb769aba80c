#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine_behaviour.h"

namespace Engine {

/// The states that an `Animator` can be in and the ways between them, shared by all that use it.
/// docs/animation.md describes the fields.
class AnimatorController : public Asset {
public:
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        bool randomStart = false;
        std::vector<Ref<StateMachineBehaviour>> behaviours;
        RECORD_FIELDS(name, clip, speed, randomStart, behaviours);

        /// For each track of the clip, its place in `Targets`.
        std::vector<size_t> trackTargets;

        float Length() const { return clip ? clip->length : 1; }
    };

    struct Transition {
        std::string from, to;
        std::string trigger;
        std::string integer;
        int equals = 0;
        float exitTime = 0;
        float duration = 0;
        RECORD_FIELDS(from, to, trigger, integer, equals, exitTime, duration);

        const State* source = nullptr; ///< Null for any state.
        const State* destination = nullptr;
    };

    /// An object that some clip animates, and which parts of its pose.
    struct Target {
        std::string name;
        bool moves = false, turns = false, scales = false;
    };

    CLASS_FIELDS(AnimatorController, Asset, states, transitions);

    const State& FirstState() const { return states.front(); }
    const std::vector<Transition>& Transitions() const { return transitions; }
    const std::vector<Target>& Targets() const { return _targets; }

    /// Null when there is none of that name. A clip's name is that of its file.
    const State* FindState(std::string_view name) const;
    Ref<AnimationClip> FindClip(std::string_view name) const;

protected:
    void Read(const Json& json, const Reader& reader) override;

private:
    void Link(Transition& transition) const;
    size_t AddTarget(const AnimationTrack& track);

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Target> _targets;
};

} // namespace Engine
