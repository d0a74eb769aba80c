#include "qor/gui/register.h"

#include "engine/scene/register_component.h"
#include "qor/gui/alignment.h"
#include "qor/gui/click_handlers.h"
#include "qor/gui/endless_rotation.h"
#include "qor/gui/ordered_game_object.h"
#include "qor/gui/quit_menu.h"
#include "qor/gui/service_message.h"
#include "qor/gui/smart_aspect_ratio.h"
#include "qor/gui/warning_panel.h"

namespace Qor {

void RegisterGui() {
    RegisterComponents<WarningPanel, ServiceMessage, QuitMenu, EndlessRotation>();
    RegisterComponents<OrderedGameObject, PointerClickHandler, Alignment, SmartAspectRatio>();
}

} // namespace Qor
