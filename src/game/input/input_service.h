#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/inject/roles.h"
#include "game/input/mobile_input_source.h"
#include "game/input/standalone_input_source.h"

namespace Game::Scripts::Infrastructure::Service {

/// The player's inputs, whatever device they come from.
class IInputService {
public:
    virtual ~IInputService() = default;

    /// Raised once as a button goes down. An on-screen button may carry a window's id.
    virtual Event<UIId>& OnButtonPressed() = 0;
    virtual Vector2 GetAxis(UIId id) const = 0;
    virtual bool GetButton(UIId id) const = 0;
    /// The same as `GetButton`; for the moment of the press there is `OnButtonPressed`.
    virtual bool GetButtonDown(UIId id) const = 0;
};

/// Merges the on-screen controls and the keyboard. Where both move an axis, the screen wins.
class AdaptiveInputService final : public Object, public IInputService, public ITickable {
public:
    AdaptiveInputService(MobileInputSource& touch, StandaloneInputSource& keyboard);

    Event<UIId>& OnButtonPressed() override { return _onButtonPressed; }
    Vector2 GetAxis(UIId id) const override;
    bool GetButton(UIId id) const override;
    bool GetButtonDown(UIId id) const override;
    void Tick() override;

private:
    void RaisePresses();

    std::array<IInputSource*, 2> _sources;
    InputValues<bool> _prevStates;
    std::vector<UIId> _checkedIds; ///< Kept between ticks only for its storage.
    Event<UIId> _onButtonPressed;
};

} // namespace Game::Scripts::Infrastructure::Service
