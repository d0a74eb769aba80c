#pragma once

#include "engine/core/enums.h"

namespace Engine {

/// A key by its place on a US keyboard, whatever the layout. `Escape` is also a phone's back key.
NAMED_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
           Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2,
           F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Up, Down, Left, Right, Space, Enter, Escape,
           Backspace, Delete, Tab, Home, End, PageUp, PageDown, LeftShift, RightShift, LeftControl,
           RightControl, LeftAlt, RightAlt);

inline constexpr int KeyCount = static_cast<int>(Key::RightAlt) + 1;

} // namespace Engine
