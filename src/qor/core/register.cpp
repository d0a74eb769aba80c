#include "qor/core/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "qor/core/debug.h"
#include "qor/core/main_thread.h"
#include "qor/core/pause_manager.h"
#include "qor/core/settings.h"
#include "qor/core/small_components.h"
#include "qor/core/tween_startup.h"
#include "qor/dev_menu/hidden_menu_extension.h"

namespace Qor {

void RegisterCore() {
    MarkMainThread();
    RegisterComponents<DestroyWithDelay, ObsoletedPrefabComponent>();

    HiddenMenuExtensions::AddUtility("Qor.Utility.QorDebugExtensions.AddDebugToggleToHiddenMenu",
                                     &QorDebugExtensions::AddDebugToggleToHiddenMenu, 100);
    HiddenMenuExtensions::AddUtility("Qor.QorSettings.AddUnlockProgressToHiddenMenu",
                                     &QorSettings::AddUnlockProgressToHiddenMenu);

    Runtime::On(Phase::BeforeFirstScene) += &QorSettings::Init;
    Runtime::On(Phase::AfterFirstScene) += &PauseManager::StaticAwake;
    Runtime::On(Phase::AfterFirstScene) += &TweenStartup::InitDefault;
}

} // namespace Qor
