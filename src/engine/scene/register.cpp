/*
 * Connects scene loading, component updates and object destruction to the phases of a run. The
 * handlers look up their update loop or world when a phase runs, so registering creates neither.
 * AdvanceLoads is added to the Start phase ahead of RunStarts.
 */
#include "engine/scene/register.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/update_loop.h"
#include "engine/scene/world.h"

namespace Engine {

void RegisterScenes() {
    Runtime::On(Phase::FirstScene) += &SceneManager::LoadFirstScene;
    Runtime::On(Phase::Start) += &SceneManager::AdvanceLoads;
    Runtime::On(Phase::Start) += [] { UpdateLoop::Get().RunStarts(); };
    Runtime::On(Phase::FixedUpdate) += [] { UpdateLoop::Get().Run(UpdateLoop::Fixed); };
    Runtime::On(Phase::Update) += [] { UpdateLoop::Get().Run(UpdateLoop::Normal); };
    Runtime::On(Phase::LateUpdate) += [] { UpdateLoop::Get().Run(UpdateLoop::Late); };
    Runtime::On(Phase::Destruction) += [] { World::Get().DestroyDue(); };
    Runtime::On(Phase::Quit) += [] { World::Get().SendApplicationQuit(); };
    Runtime::On(Phase::Teardown) += [] { World::Get().DestroyAll(); };
}

} // namespace Engine
