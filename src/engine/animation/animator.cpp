/*
 * Once per animation phase, `AdvanceAll` walks a shared list of enabled animators. Each one enters
 * the requested or first state, or else adds the frame's time to its state, then takes at most one
 * open transition and poses its rig. `Play` and the parameter setters only leave marks for that
 * walk to find. Animators join the list when enabled and are dropped at the start of a later walk.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

struct Animators {
    std::vector<Ref<Animator>> listed;
};

} // namespace

int Animator::GetInteger(std::string_view name) const {
    const int* value = _integers.Find(name);
    // An integer that was never set reads as 0, so a transition that asks for 0 is open from the
    // start.
    return value ? *value : 0;
}

void Animator::Play(std::string_view stateName) {
    const State* state = controller ? controller->FindState(stateName) : nullptr;
    if (!state)
        return Log::Warning("The animator of \"{}\" has no state \"{}\".", Name(), stateName);
    _requested = state;
}

std::string_view Animator::CurrentStateName() const {
    return _state ? std::string_view(_state->name) : std::string_view();
}

void Animator::AdvanceAll() {
    std::vector<Ref<Animator>>& listed = Static<Animators>().listed;
    std::erase_if(listed, [](const Ref<Animator>& animator) {
        // `_listed` is cleared only as the entry goes. An animator switched off and on between two
        // walks therefore keeps its one entry and isn't listed twice.
        if (animator) animator->_listed = animator->IsActiveAndEnabled();
        return !animator || !animator->_listed;
    });

    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // By index, because a state behaviour may switch animators on.
    for (size_t i = 0; i < listed.size(); ++i) {
        Animator& animator = *listed[i];
        if (animator.IsActiveAndEnabled() && animator.controller) {
            animator.Advance(animator.unscaledTime ? unscaled : scaled);
        }
    }
}

void Animator::OnEnable() {
    if (!std::exchange(_listed, true)) Static<Animators>().listed.emplace_back(this);
}

void Animator::OnDisable() {
    // The rig is kept, so the rest poses taken at the first advance stay in use after a restart.
    _state = _requested = nullptr;
    _triggers.clear();
    _integers.clear();
}

void Animator::Advance(float seconds) {
    if (!_rig) _rig.emplace(GetTransform(), *controller);
    if (_requested || !_state) {
        Enter(_requested ? *std::exchange(_requested, nullptr) : controller->FirstState(), 0);
    } else {
        _time += seconds * _state->speed;
    }
    for (const Transition& transition : controller->Transitions()) {
        if (!IsOpen(transition)) continue;
        // Cleared before `Enter`, so that a state behaviour can set the same trigger again without
        // losing it.
        if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
        Enter(*transition.destination, transition.duration);
        break;
    }
    _blendTime += seconds;
    if (_state) Show(); // A state behaviour may have switched it off.
}

bool Animator::IsOpen(const Transition& transition) const {
    if (!_state) return false;
    // A transition from any state does not lead back into the state that is already playing.
    if (transition.source ? transition.source != _state : transition.destination == _state) {
        return false;
    }
    if (!transition.trigger.empty()) {
        const bool* isSet = _triggers.Find(transition.trigger);
        if (!isSet || !*isSet) return false;
    }
    if (!transition.integer.empty() && GetInteger(transition.integer) != transition.equals) {
        return false;
    }
    // The exit time counts in clip lengths: 0.9 of a 2-second clip opens after 1.8 seconds. A
    // negative speed makes `_time` fall below 0, hence the absolute value.
    return std::abs(_time) >= transition.exitTime * _state->Length();
}

void Animator::Enter(const State& state, float blendDuration) {
    _state = &state;
    _time = state.randomStart ? Random::Range(0.0f, state.Length()) : 0;
    _blendTime = 0;
    _blendDuration = blendDuration;
    _rig->BeginBlend();
    for (const Ref<StateMachineBehaviour>& behaviour : state.behaviours) {
        if (behaviour) Guard([&] { behaviour->OnStateEnter(*this); });
    }
}

void Animator::Show() {
    const double length = _state->Length();
    const bool loops = _state->clip && _state->clip->loop;
    // With a length of 2, a loop shows 2.5 as 0.5 and -0.5 as 1.5. A clip that does not loop holds
    // its end.
    const double time =
        loops ? _time - std::floor(_time / length) * length : std::min(_time, length);
    // A blend of 0 seconds gets the full weight at once and is never divided by.
    const float weight = _blendTime < _blendDuration ? _blendTime / _blendDuration : 1;
    _rig->Show(*_state, static_cast<float>(time), weight);
}

} // namespace Engine
