#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/namespaces.h"

namespace Game::Scripts::UI::Window {

/// Gives a button's own image another picture.
inline void SetButtonFace(const Button& button, Ref<Sprite> sprite) {
    button.GetComponent<Image>()->SetSprite(sprite);
}

} // namespace Game::Scripts::UI::Window
