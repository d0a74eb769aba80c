/*
 * Pairs one joystick with one input axis, the move axis by default. The feeder is not among the
 * class fields and arrives separately through Construct.
 */
#pragma once

#include "engine/ui/joystick.h"
#include "game/input/mobile_input_source.h"

namespace Game::Scripts::Infrastructure::Service {

/// Feeds an on-screen stick to an input axis.
class UiJoystickInput final : public Component {
public:
    CLASS_FIELDS(UiJoystickInput, Component, axisId, joystick);

    void Construct(IMobileInputFeeder& feeder) { _feeder = feeder; }

private:
    void Update() override;
    void OnDisable() override;

    UIId axisId = UIId::Input_MoveAxis;
    Ref<Joystick> joystick;

    Ref<IMobileInputFeeder> _feeder;
};

} // namespace Game::Scripts::Infrastructure::Service
