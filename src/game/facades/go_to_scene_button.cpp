/*
 * Sets the analytics game mode to 0 if asked, and then switches to the scene chosen by the
 * button's fields.
 */
#include "game/facades/go_to_scene_button.h"

#include "qor/analytics/analytics_manager.h"
#include "qor/scenes/scene_loader_base.h"

namespace Game::Scripts {

void GoToSceneButton::Click(const PointerEventData&) {
    if (resetGameMode) AnalyticsManager::game_mode() = 0;
    SceneLoaderBase::SwitchToScene(safeTarget.empty() ? EnumName(target) : safeTarget);
}

} // namespace Game::Scripts
