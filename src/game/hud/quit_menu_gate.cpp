#include "game/hud/quit_menu_gate.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "qor/gui/quit_menu.h"

namespace Game::Scripts::UI::Main {

void QuitMenuGate::Awake() {
    // In the updates a window may have closed itself on this very key press.
    Runtime::On(Phase::UiEvents) += {this, &QuitMenuGate::BeforeUpdates};
}

void QuitMenuGate::BeforeUpdates() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    QuitMenu& menu = *GetComponent<QuitMenu>();
    menu.SetEnabled(menu.IsShown() || IsPressable(GetGameObject()));
}

} // namespace Game::Scripts::UI::Main
