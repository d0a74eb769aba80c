#pragma once

#include "engine/core/object.h"
#include "game/input/input_source.h"
#include "game/input/input_values.h"

namespace Game::Scripts::Infrastructure::Service {

/// Where the on-screen controls report to.
class IMobileInputFeeder {
public:
    virtual ~IMobileInputFeeder() = default;

    /// An axis keeps its value until it is set again.
    virtual void SetAxis(UIId id, Vector2 value) = 0;
    /// A momentary press lets go by itself at the next tick.
    virtual void SetButton(UIId id, bool pressed, bool momentary) = 0;
};

class MobileInputSource final : public Object, public IInputSource, public IMobileInputFeeder {
public:
    void SetAxis(UIId id, Vector2 value) override { _axes.Set(id, value); }
    void SetButton(UIId id, bool pressed, bool momentary) override;

    Vector2 GetAxis(UIId id) const override { return _axes.Get(id); }
    bool GetButton(UIId id) const override { return _buttons.Get(id); }
    bool GetButtonDown(UIId id) const override { return GetButton(id); }
    void Tick() override;
    std::span<const UIId> RegisteredButtons() const override { return _buttons.Ids(); }
    std::span<const UIId> RegisteredAxes() const override { return _axes.Ids(); }

private:
    InputValues<Vector2> _axes;
    InputValues<bool> _buttons;
    std::vector<UIId> _toReset;
};

} // namespace Game::Scripts::Infrastructure::Service
