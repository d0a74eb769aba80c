#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Component;
class Scene;
class Transform;

/// A thing in a scene: a name, a place in the tree, and components. It is owned by its scene and
/// only ever destroyed between the steps of a frame, so a plain pointer to it or to a component is
/// good for the rest of a call. Keep a `Ref` for longer.
class GameObject final : public Object {
public:
    /// A new active object under `parent`, or at the root of the active scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    /// A number that no other object of the run has.
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const;

    bool IsActiveSelf() const { return _activeSelf; }
    /// True when it and every object above it are active.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// The new component wakes at once when the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// These look at the object itself first, then below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found = GetComponent<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) {
            if (includeInactive || Child(i)._activeSelf)
                found = Child(i).GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, includeInactive);
        return found;
    }

    /// Looks at the object itself first, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !ParentObject() ? found : ParentObject()->GetComponentInParent<T>();
    }

    /// The transform comes first. The span ends when a component is added.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// True from a call of `Destroy` on it until it is gone.
    bool IsDoomed() const { return _doomed; }

private:
    friend class Instantiation;
    friend class Transform;
    friend class World;

    GameObject(int id, std::string name);

    int ChildCount() const;
    GameObject& Child(int index) const;
    GameObject* ParentObject() const;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, bool includeInactive) const {
        Collect(found);
        for (int i = 0; i < ChildCount(); ++i) {
            if (includeInactive || Child(i)._activeSelf)
                Child(i).CollectBelow(found, includeInactive);
        }
    }

    /// Works out anew who is active from here down, and tells the components concerned.
    void RefreshActivity() { RefreshActivity(std::array{this}); }
    static void RefreshActivity(std::span<GameObject* const> trees);
    void MarkActivity(std::vector<Component*>& concerned);
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    int _id;
    std::string _name;
    int _layer = 0;
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr; ///< Set on root objects only.
    bool _activeSelf = false;
    bool _activeInHierarchy = false;
    bool _doomed = false;
};

/// Destroys an object and all below it at the end of the frame, or of the frame in which `delay`
/// seconds of scaled time have passed. Nothing happens for one that is gone.
void Destroy(Ref<GameObject> object, float delay = 0);

/// Keeps the object's whole tree across scene loads.
void DontDestroyOnLoad(GameObject& object);

} // namespace Engine
