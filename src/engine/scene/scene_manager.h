#pragma once

#include "engine/async/async_operation.h"
#include "engine/scene/scene.h"

namespace Engine {

class Container;

enum class LoadSceneMode {
    Single,   ///< The new scene replaces all loaded ones and becomes the active scene.
    Additive, ///< It is added to them.
};

/// Loads and unloads scenes. The scene "Name" is the template "Scenes/Name". Loads and unloads
/// happen in the order asked for, at the start of a later frame.
namespace SceneManager {

Scene& GetActiveScene();
void SetActiveScene(Scene& scene);
/// None when no scene of that name is loaded.
Ref<Scene> GetSceneByName(std::string_view name);
/// Raised with the names of the former and the new active scene.
Event<const std::string&, const std::string&>& OnActiveSceneChanged();
/// Raised after a scene's objects have woken and before they start.
Event<Scene&, LoadSceneMode>& OnSceneLoaded();

/// True when there is a scene of that name to load.
bool CanLoadScene(std::string_view name);
/// No operation when the scene is missing or broken; the reason is logged.
AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
/// No operation when no scene of that name is loaded.
AsyncOperation UnloadSceneAsync(std::string_view name);
/// Adds an empty scene at once.
Scene& CreateScene(std::string name);

/// The container that supplies the components of the scenes loaded from now on.
void SetContainer(Ref<Container> container);

/// The root objects of all scenes, followed by those kept across loads.
std::vector<Ref<GameObject>> RootObjects();

/// For the frame loop.
void LoadFirstScene();
void AdvanceLoads();

} // namespace SceneManager

/// Every `T` in the loaded scenes. This walks them all, so keep it out of updates.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : SceneManager::RootObjects()) {
        if (!includeInactive && !root->IsActiveSelf()) continue;
        const std::vector<Ref<T>> below = root->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    const std::vector<Ref<T>> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? Ref<T>() : found.front();
}

/// The first active object of that name, or at the end of a path such as "Window/Close".
Ref<GameObject> FindObject(std::string_view path);

} // namespace Engine
