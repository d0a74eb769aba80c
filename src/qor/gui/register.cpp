/*
 * Registers the GUI component types with the engine and hooks the splash movie into start-up.
 * Plain helpers such as OrderedViewsManager and WaitAllowInternet are not components and so do not
 * appear in the lists.
 */
#include "qor/gui/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "qor/gui/alignment.h"
#include "qor/gui/buttons.h"
#include "qor/gui/canvas_blocker.h"
#include "qor/gui/click_handlers.h"
#include "qor/gui/endless_rotation.h"
#include "qor/gui/external_link.h"
#include "qor/gui/loading_widgets.h"
#include "qor/gui/no_internet_plug.h"
#include "qor/gui/ordered_game_object.h"
#include "qor/gui/pause_panel.h"
#include "qor/gui/quality_settings_menu.h"
#include "qor/gui/quit_menu.h"
#include "qor/gui/safe_area_alignment.h"
#include "qor/gui/safe_area_container.h"
#include "qor/gui/service_message.h"
#include "qor/gui/smart_aspect_ratio.h"
#include "qor/gui/splash_movie.h"
#include "qor/gui/warning_panel.h"

namespace Qor {

void RegisterGui() {
    RegisterComponents<WarningPanel, ServiceMessage, QuitMenu, EndlessRotation>();
    RegisterComponents<OrderedGameObject, PointerClickHandler, Alignment, SmartAspectRatio>();
    RegisterComponents<LoadingIndicator, LoadingPercent, LoadingProgressRect>();
    RegisterComponents<DialoguePanel, SettingsPanel, PausePanel, CanvasBlocker>();
    RegisterComponents<OpenPolicyURL, OpenURL, PauseButton, PauseToggleButton, UpdateAppButton>();
    RegisterComponents<SafeAreaAlignment, SafeAreaContainer, NoInternetPlug>();
    RegisterComponents<QualitySettingsMenu, ExternalLinkComponent>();

    // Just subscribes; Play reads the movie path when the phase arrives. RegisterGui therefore has
    // to run before that phase.
    Runtime::On(Phase::BeforeFirstScene) += &SplashMovie::Play;
}

} // namespace Qor
