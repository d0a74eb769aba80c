/*
 * Translates SDL events into entries of the shared InputState. Keys are looked up in a table of
 * runs, while mouse and finger positions are first converted to screen coordinates, so that both
 * arrive as the same kind of pointer event.
 */
#include "host/desktop/input_events.h"

#include <climits>

#include <SDL.h>

#include "engine/core/statics.h"
#include "engine/input/input_state.h"
#include "host/desktop/window.h"

namespace Host {
namespace {

using namespace Engine;

/// Keys that follow one another both among SDL's scan codes and in `Key`.
struct KeyRun {
    SDL_Scancode code;
    Key key;
    // Counts the first key too, so a single key has length 1.
    int length = 1;
};

// Zero stands apart from the other digits because SDL's scan codes place it after 9. The two Enter
// keys share one Key, as do Escape and the Back key. A run may only be lengthened where both
// enumerations continue in the same order.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

// Adds the distance from the run's first code to its first key: D lies 3 after A, within the 26
// letters, and gives Key::A + 3. Scan codes name positions on the keyboard, not the letters of the
// user's layout.
Key KeyOf(SDL_Scancode code) {
    for (const KeyRun& run : KeyRuns) {
        const int offset = code - run.code;
        if (offset >= 0 && offset < run.length) return Key(static_cast<int>(run.key) + offset);
    }
    return Key::None;
}

void QueueKey(InputState& input, const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.scancode);
    const bool isDown = event.state == SDL_PRESSED;
    // Auto-repeat is not a new press, so it is kept from the key state. The text below is still
    // queued for it, which lets a held Backspace go on deleting.
    if (!event.repeat) input.QueueKey(key, isDown);
    // SDL sends no text event for Backspace or Enter, so their characters are added here.
    if (isDown && key == Key::Backspace) input.QueueText("\b");
    if (isDown && key == Key::Enter) input.QueueText("\n");
}

} // namespace

void QueueInput(const SDL_Event& event, const Window& window) {
    InputState& input = Static<InputState>();
    // SDL gives the mouse in window coordinates but a finger as fractions of the window, hence the
    // two different conversions.
    const auto mouse = [&](PointerAction action, int x, int y) {
        input.QueuePointer(Touch::MouseId, action, window.PointToScreen({x, y}));
    };
    const auto button = [&](PointerAction action) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(action, event.button.x, event.button.y);
    };
    const auto finger = [&](PointerAction action) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // SDL's finger id has 64 bits. The mask keeps the low 31, so the result fits an int and is
        // not negative: 0x80000005 becomes 5.
        input.QueuePointer(static_cast<int>(touch.fingerId & INT_MAX), action,
                           window.FractionToScreen({touch.x, touch.y}));
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return QueueKey(input, event.key);
        case SDL_TEXTINPUT: return input.QueueText(event.text.text);
        // Moves are queued whether or not a button is held.
        case SDL_MOUSEMOTION: return mouse(PointerAction::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN: return button(PointerAction::Down);
        case SDL_MOUSEBUTTONUP: return button(PointerAction::Up);
        case SDL_MOUSEWHEEL: return input.QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return finger(PointerAction::Down);
        case SDL_FINGERMOTION: return finger(PointerAction::Move);
        case SDL_FINGERUP: return finger(PointerAction::Up);
        default: return;
    }
}

} // namespace Host
