/*
 * Hooks the fade component and the loader's start-up into the engine; `StaticAwake` runs in the
 * after-first-scene phase, not during registration.
 */
#include "qor/scenes/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/register_component.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/service_fade.h"

namespace Qor {

void RegisterSceneLoader() {
    RegisterComponent<ServiceFade>();
    Runtime::On(Phase::AfterFirstScene) += &SceneLoaderBase::StaticAwake;
}

} // namespace Qor
