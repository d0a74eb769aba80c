/*
 * Registers the tap spot as a component and starts timing scenes for the test overlay.
 */
#include "qor/dev_menu/register.h"

#include "engine/scene/register_component.h"
#include "qor/dev_menu/test_helper.h"

namespace Qor {

void RegisterDevMenu() {
    RegisterComponent<HiddenInformation>();
    HiddenInformation::TestHelper::WatchScenes();
}

} // namespace Qor
