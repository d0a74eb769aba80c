/*
 * Turns queued input events into the state that holds for one frame. `BeginFrame` first clears the
 * marks of the last frame, then offers the queued key and pointer events in order, and an event
 * that is turned down waits for the next frame. The list of fingers is rebuilt last, from the
 * finished pointers.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {
namespace {

bool HasChanged(const ButtonState& button) {
    return button.wentDown || button.wentUp;
}

void SetHeld(ButtonState& button, bool isHeld) {
    // A repeated press of a held button changes nothing, so it sets no `wentDown`.
    if (button.isHeld != isHeld) button = {.isHeld = isHeld, .wentDown = isHeld, .wentUp = !isHeld};
}

void Settle(ButtonState& button) {
    button.wentDown = button.wentUp = false;
}

/// Offers the events in order, and keeps those that are turned down.
template <class Queued, class TryApply>
void Drain(std::vector<Queued>& queue, TryApply tryApply) {
    // Compacts in place: `kept` never passes the event being read, so nothing unread is
    // overwritten, and the order stays.
    size_t kept = 0;
    for (const Queued& event : queue) {
        if (!tryApply(event)) queue[kept++] = event;
    }
    queue.resize(kept);
}

} // namespace

void InputState::QueueKey(Key key, bool isDown) {
    if (key != Key::None) _queuedKeys.push_back({key, isDown});
}

void InputState::QueuePointer(int id, PointerAction action, Vector2 position) {
    _queuedPointers.push_back({id, action, position});
}

void InputState::QueueText(std::string_view text) {
    _queuedText += text;
}

void InputState::QueueWheel(Vector2 notches) {
    _queuedWheel += notches;
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    Drain(_queuedKeys, [this](const KeyEvent& event) { return TryApply(event); });
    Drain(_queuedPointers, [this](const PointerEvent& event) { return TryApply(event); });
    // Text and wheel are taken whole, since they have no press or release to spread out.
    _typedText = std::exchange(_queuedText, {});
    _wheel = std::exchange(_queuedWheel, {});

    _fingers.clear();
    std::ranges::copy_if(_pointers, std::back_inserter(_fingers),
                         [](const Touch& pointer) { return pointer.id != Touch::MouseId; });
}

void InputState::ForgetLastFrame() {
    for (ButtonState& key : _keys) Settle(key);
    // A lifted pointer stays for the frame that shows its `wentUp` and goes here, before a new
    // press with the same id is applied.
    std::erase_if(_pointers, [](const Touch& pointer) { return pointer.wentUp; });
    for (Touch& pointer : _pointers) {
        Settle(pointer);
        pointer.delta = {};
    }
    Settle(_mouse.left);
    _mouse.delta = {};
}

bool InputState::TryApply(const KeyEvent& event) {
    ButtonState& key = _keys.at(static_cast<size_t>(event.key));
    // Down, up and down again queued for one key take three frames: each frame applies one and
    // keeps the rest.
    if (HasChanged(key)) return false;
    SetHeld(key, event.isDown);
    return true;
}

bool InputState::TryApply(const PointerEvent& event) {
    const auto pointer = std::ranges::find(_pointers, event.id, &Touch::id);
    if (pointer != _pointers.end()) {
        // Moves wait as well, so the position stays at the press and later events cannot overtake
        // those already held back.
        if (HasChanged(*pointer)) return false;
        pointer->delta += event.position - pointer->position;
        pointer->position = event.position;
        SetHeld(*pointer, event.action != PointerAction::Up);
    } else if (event.action == PointerAction::Down) {
        // A move or release without a press adds no pointer, but still updates the positions
        // below, as when the mouse hovers.
        _pointers.push_back({{.isHeld = true, .wentDown = true}, event.id, event.position, {}});
    }
    if (event.id == Touch::MouseId) ApplyToMouse(event);
    _pointerPosition = event.position;
    return true;
}

void InputState::ApplyToMouse(const PointerEvent& event) {
    _mouse.delta += event.position - _mouse.position;
    _mouse.position = event.position;
    if (event.action == PointerAction::Move) return;

    SetHeld(_mouse.left, event.action == PointerAction::Down);
    // The way to the point of a press is no part of the drag that begins there.
    if (_mouse.left.wentDown) _mouse.delta = {};
}

} // namespace Engine
