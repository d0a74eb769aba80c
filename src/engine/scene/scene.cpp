/*
 * Compares names only, so any scene named like the configured first one counts.
 */
#include "engine/scene/scene.h"

#include "engine/core/runtime.h"

namespace Engine {

bool Scene::IsFirstInBuild() const {
    return _name == Runtime::GetSettings().firstScene;
}

} // namespace Engine
