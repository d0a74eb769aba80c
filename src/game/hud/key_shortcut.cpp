/*
 * Turns a key press into a click by calling every click handler on the object, provided that the
 * object can be pressed.
 */
#include "game/hud/key_shortcut.h"

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer_events.h"

namespace Game::Scripts::UI::Main {

void KeyShortcut::Update() {
    if (!Input::GetKeyDown(key) || !IsPressable(GetGameObject())) return;

    for (const auto& handler : GetGameObject().GetComponents<IPointerClickHandler>())
        handler->OnPointerClick({});
}

} // namespace Game::Scripts::UI::Main
