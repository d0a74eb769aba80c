#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"

namespace Engine {

/// Owns the scenes and objects of a run. Other modules use `SceneManager` and `GameObject`.
class World {
public:
    static World& Get();

    World();
    ~World();

    /// The scene that new root objects join. An empty one is made when there is none.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _active = scene; }
    /// Holds the objects that are kept across loads.
    Scene& PersistentScene() { return _persistent; }
    /// The others, in the order of their loading.
    std::vector<Ref<Scene>> LoadedScenes() const;
    std::vector<Ref<GameObject>> RootObjects() const;
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

    Scene& NewScene(std::string name);
    /// A new inactive object under `parent`, or at the root of `scene` for none.
    GameObject& NewObject(std::string name, Transform* parent, Scene& scene);
    /// Changes the tree and tells nobody.
    void Relink(GameObject& object, Transform* parent, Scene& scene);
    void MoveToScene(GameObject& root, Scene& scene) { Relink(root, nullptr, scene); }

    /// `object` is a scene object or a component.
    void DestroyLater(Ref<Object> object, float delay);

    // These destroy at once, so only the frame loop may call them.
    void DestroyDue();
    void DestroyScene(Scene& scene);
    void DestroyAll();

    /// Passes an application event to the components.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

private:
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    void Unlink(GameObject& object);
    void EndComponents(GameObject& object);
    void Delete(GameObject& object);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void DestroyRoots(Scene& scene);
    void Send(const Action<Component&>& message);

    Scene _persistent{"DontDestroyOnLoad"};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _active;
    std::unordered_map<int, std::unique_ptr<GameObject>> _objects;
    int _lastId = 0;
    std::vector<Doomed> _doomed;
};

} // namespace Engine
