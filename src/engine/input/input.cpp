/*
 * Answers questions about the current frame by reading the one shared `InputState`. Nothing is
 * worked out or stored here, so answers change when `BeginFrame` applies the queued events, not
 * when the host queues them.
 */
#include "engine/input/input.h"

#include "engine/core/statics.h"
#include "engine/device/application.h"
#include "engine/input/input_state.h"

namespace Engine {

bool Input::GetKey(Key key) {
    return Static<InputState>()._keys.at(static_cast<size_t>(key)).isHeld;
}

bool Input::GetKeyDown(Key key) {
    return Static<InputState>()._keys.at(static_cast<size_t>(key)).wentDown;
}

bool Input::GetKeyUp(Key key) {
    return Static<InputState>()._keys.at(static_cast<size_t>(key)).wentUp;
}

std::string_view Input::TypedText() {
    return Static<InputState>()._typedText;
}

const Mouse* Input::CurrentMouse() {
    return Application::IsMobilePlatform() ? nullptr : &Static<InputState>()._mouse;
}

std::span<const Touch> Input::Touches() {
    // Under a phone profile the mouse counts as a finger, so the full list is given instead of the
    // filtered one.
    return Application::IsMobilePlatform() ? Pointers() : Static<InputState>()._fingers;
}

std::span<const Touch> Input::Pointers() {
    return Static<InputState>()._pointers;
}

Vector2 Input::PointerPosition() {
    return Static<InputState>()._pointerPosition;
}

Vector2 Input::Wheel() {
    return Static<InputState>()._wheel;
}

} // namespace Engine
