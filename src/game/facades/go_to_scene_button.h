#pragma once

#include <string>

#include "game/facades/scenes.h"
#include "game/namespaces.h"
#include "qor/gui/click_handlers.h"

namespace Game::Scripts {

/// Switches to a scene when it is clicked.
class GoToSceneButton : public PointerClickBase {
public:
    std::string safeTarget;     ///< A scene's name, which overrides `target`.
    bool resetGameMode = false; ///< That of the analytics.
    Scenes target = Scenes::None;
    CLASS_FIELDS(GoToSceneButton, PointerClickBase, safeTarget, resetGameMode, target);

    void Click(const PointerEventData&) override;
};

} // namespace Game::Scripts
