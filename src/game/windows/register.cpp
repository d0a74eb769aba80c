/*
 * Hands the component types of the windows to the engine's registration in one call, grouped by
 * the window they belong to.
 */
#include "game/windows/register.h"

#include "engine/scene/register_component.h"
#include "game/windows/album_window.h"
#include "game/windows/close_window_button.h"
#include "game/windows/conveyor_windows.h"
#include "game/windows/die_overlay.h"
#include "game/windows/inventory_window.h"
#include "game/windows/offline_earnings_window.h"
#include "game/windows/rate_me_window.h"
#include "game/windows/setting_window.h"

namespace Game::Scripts {

void RegisterWindows() {
    RegisterComponents<AlbumWindow, AlbumEgg, AlbumPet, RareButton>();
    RegisterComponents<ConveyorWindows, ConveyorButton, NewPetIcon, NewEggIcon>();
    RegisterComponents<InventoryWindow, EggBookmarkPanel, PetBookmarkPanel, InventoryPanelItem,
                       InventoryHotbarPanel>();
    // RateMeWindow holds its stars as StarUi references and looks for a Button beside each, so
    // both types of this group work together in one template.
    RegisterComponents<RateMeWindow, StarUi>();
    RegisterComponents<CloseWindowButton, DieOverlay, OfflineEarningsWindow, SettingWindow>();
}

} // namespace Game::Scripts
