/*
 * Reports an obsolete object together with its scene and stored comment, then switches the object
 * off.
 */
#include "qor/core/small_components.h"

#include "engine/core/log.h"
#include "qor/scenes/scene_loader_base.h"

namespace Qor {

void ObsoletedPrefabComponent::Start() {
    Log::Error("Game object {} on scene {} are obsoleted: {}", Name(),
               SceneLoaderBase::GetCurrentSceneName(), comment);
    GetGameObject().SetActive(false);
}

} // namespace Qor
