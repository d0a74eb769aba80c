/*
 * Tells whether a pointer is over UI: the mouse and touch overloads pass their position to the
 * last one, which asks the event system for a raycast and checks that it hit something.
 */
#include "game/toolbox/pointer_utils.h"

#include "engine/ui/event_system.h"

namespace Game::Scripts::Additional {

bool PointerUtils::IsPointerOverUIObject() {
    return IsPointerOverUIObject(Input::PointerPosition());
}

bool PointerUtils::IsPointerOverUIObject(const Touch& touch) {
    return IsPointerOverUIObject(touch.position);
}

bool PointerUtils::IsPointerOverUIObject(Vector2 screenPosition) {
    const Ref<EventSystem> events = EventSystem::Current();
    return events && !events->RaycastAll(screenPosition).empty();
}

} // namespace Game::Scripts::Additional
