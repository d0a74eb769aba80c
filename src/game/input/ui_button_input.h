#pragma once

#include "engine/ui/button.h"
#include "game/input/mobile_input_source.h"

namespace Game::Scripts::Infrastructure::Service {

/// Makes the `Button` beside it an input button, or with a window's id the window's switch.
class UiButtonInput final : public Component {
public:
    CLASS_FIELDS(UiButtonInput, Component, buttonId, toggleMode, useSound);

    void Construct(IMobileInputFeeder& feeder) { _feeder = feeder; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    UIId buttonId = UIId::None;
    bool toggleMode = false; ///< One click holds it down and the next lets go.
    bool useSound = true;

    Ref<IMobileInputFeeder> _feeder;
    Ref<Button> _button;
    bool _state = false;
};

} // namespace Game::Scripts::Infrastructure::Service
