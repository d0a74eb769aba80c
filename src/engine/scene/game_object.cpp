/*
 * Keeps an object's components in step with its activity and its place in the tree. A change of
 * activity goes through whole trees in passes: flags are worked out from the top down while the
 * affected components are gathered, then these wake, then they are refreshed. Parent and children
 * are reached through the transform, so it is added in the constructor, before anything can ask
 * for them.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    GameObject& object =
        World::Get().NewObject(std::move(name), parent.Get(), World::Get().ActiveScene());
    object.SetActive(true);
    return object;
}

GameObject::GameObject(int id, std::string name) : _id(id), _name(std::move(name)) {
    _transform = AddComponent<Transform>().Get();
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    // Keeps the shift in `LayerMask::Contains` within 32 bits: 40 becomes 31 and -1 becomes 0.
    _layer = std::clamp(layer, 0, 31);
}

Scene& GameObject::GetScene() const {
    return *_transform->Root().GetGameObject()._scene;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
    if (GameObject* parent = ParentObject()) parent->NotifyChildrenChanged();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Must come before `Refresh`, which reads it. On an active object `Awake` and, if enabled,
    // `OnEnable` run before this method returns.
    added._gameObject = this;
    added.Refresh();
    return added;
}

int GameObject::ChildCount() const {
    return _transform->ChildCount();
}

GameObject& GameObject::Child(int index) const {
    return _transform->GetChild(index).GetGameObject();
}

GameObject* GameObject::ParentObject() const {
    const Transform* parent = _transform->Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

void GameObject::RefreshActivity(std::span<GameObject* const> trees) {
    // Gathered in full before any handler runs, so handlers that add components or children cannot
    // disturb the walk.
    std::vector<Component*> concerned;
    for (GameObject* tree : trees) tree->MarkActivity(concerned);
    // All wake before any is enabled, so that `OnEnable` can count on its neighbours.
    for (Component* component : concerned) component->AwakeIfDue();
    // `Refresh` reads the state afresh, so a component whose object was switched off by an earlier
    // handler is not enabled.
    for (Component* component : concerned) component->Refresh();
}

void GameObject::MarkActivity(std::vector<Component*>& concerned) {
    const GameObject* parent = ParentObject();
    const bool active = _activeSelf && (!parent || parent->_activeInHierarchy);
    // Objects below depend on this one only through the flag, so an unchanged flag ends the
    // descent. When a parent is switched on, a child with `_activeSelf` false stays inactive and
    // its branch is skipped.
    if (_activeInHierarchy == active) return;

    _activeInHierarchy = active;
    for (const auto& component : _components) concerned.push_back(component.get());
    for (int i = 0; i < ChildCount(); ++i) Child(i).MarkActivity(concerned);
}

// Handlers may add components and children, hence the indices.
void GameObject::NotifyParentChanged() {
    for (size_t i = 0; i < _components.size(); ++i)
        Guard([&] { _components[i]->OnParentChanged(); });
    for (int i = 0; i < ChildCount(); ++i) Child(i).NotifyParentChanged();
}

void GameObject::NotifyChildrenChanged() {
    for (size_t i = 0; i < _components.size(); ++i)
        Guard([&] { _components[i]->OnChildrenChanged(); });
}

void Destroy(Ref<GameObject> object, float delay) {
    World::Get().DestroyLater(object, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    World::Get().MoveToScene(object.GetTransform().Root().GetGameObject(),
                             World::Get().PersistentScene());
}

} // namespace Engine
