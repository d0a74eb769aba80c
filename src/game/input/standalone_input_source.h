/*
 * Answers reads from stored values that `Tick` alone refreshes from the keyboard; the constructor
 * fills the bindings that `Tick` goes through.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/input/key.h"
#include "game/input/input_source.h"
#include "game/input/input_values.h"

namespace Game::Scripts::Infrastructure::Service {

/// The keyboard, as it was at the last tick.
class StandaloneInputSource final : public Object, public IInputSource {
public:
    StandaloneInputSource();

    Vector2 GetAxis(UIId id) const override { return _axes.Get(id); }
    bool GetButton(UIId id) const override { return _buttons.Get(id); }
    bool GetButtonDown(UIId id) const override { return GetButton(id); }
    void Tick() override;
    // Taken from the bindings because `_buttons` stays empty until the first tick.
    std::span<const UIId> RegisteredButtons() const override { return _keyBindings.Ids(); }
    std::span<const UIId> RegisteredAxes() const override { return _axes.Ids(); }

private:
    InputValues<Vector2> _axes;
    InputValues<bool> _buttons;
    // Filled in the constructor; an id without an entry here is never sampled.
    InputValues<Key> _keyBindings;
};

} // namespace Game::Scripts::Infrastructure::Service
