/*
 * Samples the keyboard once a tick into stored values, so that all reads between two ticks agree.
 */
#include "game/input/standalone_input_source.h"

#include "engine/input/input.h"

namespace Game::Scripts::Infrastructure::Service {
namespace {

float Held(Key letter, Key arrow) {
    return Input::GetKey(letter) || Input::GetKey(arrow) ? 1 : 0;
}

} // namespace

StandaloneInputSource::StandaloneInputSource() {
    // Lists the axis from the start, before any tick has run.
    _axes.Set(UIId::Input_MoveAxis, {0, 0});
    _keyBindings.Set(UIId::Input_Jump, Key::Space);
    _keyBindings.Set(UIId::Input_Sprint, Key::LeftShift);
    _keyBindings.Set(UIId::Input_Attack, Key::E);
    _keyBindings.Set(UIId::Input_Drop, Key::Q);
    _keyBindings.Set(UIId::Input_Interact, Key::F);
    _keyBindings.Set(UIId::Input_Custom, Key::P);
}

void StandaloneInputSource::Tick() {
    // Opposite keys cancel out: A and D together give 0.
    const Vector2 move{Held(Key::D, Key::Right) - Held(Key::A, Key::Left),
                       Held(Key::W, Key::Up) - Held(Key::S, Key::Down)};
    // W and D give (1, 1), which is shortened to about (0.71, 0.71), so diagonal movement is no
    // faster.
    _axes.Set(UIId::Input_MoveAxis, ClampMagnitude(move, 1));
    for (const UIId id : _keyBindings.Ids()) _buttons.Set(id, Input::GetKey(_keyBindings.Get(id)));
}

} // namespace Game::Scripts::Infrastructure::Service
