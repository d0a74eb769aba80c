#pragma once

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts::UI::Main {

/// Goes on a button of the HUD, beside a `QuitMenu`, and lets the back key reach that menu only
/// while the button could be pressed. At other times the key belongs to whatever covers the HUD.
class QuitMenuGate final : public Component {
public:
    CLASS_FIELDS(QuitMenuGate, Component);

private:
    void Awake() override;
    void BeforeUpdates();
};

} // namespace Game::Scripts::UI::Main
