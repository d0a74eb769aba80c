#pragma once

#include "engine/input/input.h"
#include "game/namespaces.h"

namespace Game::Scripts::Additional {

/// Whether any UI lies under the mouse, a finger or a point of the screen. None does while there
/// is no event system.
class PointerUtils {
public:
    static bool IsPointerOverUIObject();
    static bool IsPointerOverUIObject(const Touch& touch);
    static bool IsPointerOverUIObject(Vector2 screenPosition);
};

} // namespace Game::Scripts::Additional
