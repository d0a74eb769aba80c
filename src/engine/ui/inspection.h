#pragma once

// What a player would see and could do: for tools and tests that play the game.

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace Engine {

class GameObject;

/// The pixels of the screen that a UI object covers, as far as masks let it. None when it is no UI,
/// inactive, faded to nothing or out of view.
std::optional<Rect> ScreenArea(const GameObject& object);

/// Whether a tap in the middle of its `ScreenArea` would press this very object, and it would
/// answer.
bool IsPressable(const GameObject& object);

/// What the object's enabled label says.
std::optional<std::string> ShownText(const GameObject& object);

} // namespace Engine
