#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/rig.h"
#include "engine/core/ordered_map.h"

namespace Engine {

/// Plays a controller's states on its object and those below it. What it is told takes effect in
/// the next animation phase. Once switched off, it starts over with its parameters cleared.
class Animator : public Component {
public:
    CLASS_FIELDS(Animator, Component, controller, unscaledTime);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { _triggers[name] = true; }
    void ResetTrigger(std::string_view name) { _triggers[name] = false; }
    void SetInteger(std::string_view name, int value) { _integers[name] = value; }
    int GetInteger(std::string_view name) const;

    /// Cuts to the start of a state. Warns when there is no such state.
    void Play(std::string_view stateName);
    /// Empty until the first frame has been animated.
    std::string_view CurrentStateName() const;

    Ref<AnimatorController> Controller() const { return controller; }
    /// Whether it goes on while the game is paused.
    void SetUnscaledTime(bool unscaled) { unscaledTime = unscaled; }

    /// Animates every enabled animator by one frame. The frame loop calls it.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    void Advance(float seconds);
    bool IsOpen(const Transition& transition) const;
    void Enter(const State& state, float blendDuration);
    void Show();

    Ref<AnimatorController> controller;
    bool unscaledTime = false;

    std::optional<Rig> _rig;
    OrderedMap<bool> _triggers;
    OrderedMap<int> _integers;
    const State* _state = nullptr;
    const State* _requested = nullptr;
    double _time = 0; ///< Seconds of clip played in this state, loops included.
    float _blendTime = 0;
    float _blendDuration = 0;
    bool _listed = false;
};

} // namespace Engine
