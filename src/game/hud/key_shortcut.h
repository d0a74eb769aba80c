#pragma once

#include "engine/input/key.h"
#include "engine/ui/rect_transform.h"
#include "game/namespaces.h"

namespace Game::Scripts::UI::Main {

/// Lets a key click the button on its object, whenever a finger could: so of several buttons with
/// one key, only that of the topmost window answers.
class KeyShortcut final : public UiComponent {
public:
    CLASS_FIELDS(KeyShortcut, UiComponent, key);

    Key key = Key::None;

private:
    void Update() override;
};

} // namespace Game::Scripts::UI::Main
