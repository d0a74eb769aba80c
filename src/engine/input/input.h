#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace Engine {

/// A key, button or finger in this frame. It changes at most once a frame: a press and release
/// that fall between two frames are spread over the next two, so neither is ever missed.
struct ButtonState {
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;
};

/// A finger, from the frame in which it goes down to the one in which it goes up.
struct Touch : ButtonState {
    /// The id of the left mouse button where it acts as a finger. Real fingers count from 0.
    static constexpr int MouseId = -1;

    int id = 0;
    Vector2 position;
    Vector2 delta; ///< Movement in this frame.
};

struct Mouse {
    ButtonState left;
    Vector2 position;
    Vector2 delta; ///< Movement in this frame.
};

/// What the player is doing in this frame. Points are screen pixels from the lower left; views and
/// pointers are good until the next frame begins.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// The UTF-8 text typed in this frame, with '\b' for each backspace and '\n' for each enter.
    static std::string_view TypedText();

    /// Null under a phone profile, where the mouse is a finger.
    static const Mouse* CurrentMouse();
    /// The fingers on the screen, oldest first.
    static std::span<const Touch> Touches();

    /// Everything that presses on the screen under any profile: fingers and the left mouse button.
    static std::span<const Touch> Pointers();
    /// Where the mouse or a finger was last seen.
    static Vector2 PointerPosition();
    /// Notches that the wheel turned in this frame; y is positive away from the player.
    static Vector2 Wheel();
};

} // namespace Engine
