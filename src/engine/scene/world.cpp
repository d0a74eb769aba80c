/*
 * Keeps the objects in a map by id and links them into a tree: a root is listed by its scene, a
 * child by its parent's transform. Creating and moving both go through `Relink`. Destruction first
 * ends the components and then deletes the objects, children before parents; what `DestroyLater`
 * is given waits in a queue for `DestroyDue`. A `Ref` turns empty once its target is deleted,
 * which the queue and the active scene rely on.
 */
#include "engine/scene/world.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// Kept for its storage, so that destroying an object allocates nothing.
struct SpareList {
    std::vector<Ref<Component>> components;
};

} // namespace

World& World::Get() {
    return Static<World>();
}

World::World() = default;
World::~World() = default;

Scene& World::ActiveScene() {
    // Empty at the start and again once the active scene is destroyed; the oldest loaded scene
    // then takes over.
    if (!_active) _active = _scenes.empty() ? NewScene("") : *_scenes.front();
    return *_active;
}

std::vector<Ref<Scene>> World::LoadedScenes() const {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : _scenes) scenes.emplace_back(*scene);
    return scenes;
}

std::vector<Ref<GameObject>> World::RootObjects() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& scene : _scenes)
        roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    roots.insert(roots.end(), _persistent._roots.begin(), _persistent._roots.end());
    return roots;
}

Scene& World::NewScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

GameObject& World::NewObject(std::string name, Transform* parent, Scene& scene) {
    std::unique_ptr<GameObject>& object = _objects[++_lastId];
    object.reset(new GameObject(_lastId, std::move(name)));
    Relink(*object, parent, scene);
    return *object;
}

// Unlinking first keeps the object out of two lists at once. A child's `_scene` stays null, and
// `scene` is ignored when there is a parent.
void World::Relink(GameObject& object, Transform* parent, Scene& scene) {
    Unlink(object);
    Transform& transform = object.GetTransform();
    if (parent) {
        transform._parent = parent;
        parent->_children.push_back(&transform);
    } else {
        object._scene = &scene;
        scene._roots.push_back(&object);
    }
    transform.MarkMoved();
}

void World::Unlink(GameObject& object) {
    Transform& transform = object.GetTransform();
    if (Transform* parent = std::exchange(transform._parent, nullptr))
        std::erase(parent->_children, &transform);
    if (Scene* scene = std::exchange(object._scene, nullptr)) std::erase(scene->_roots, &object);
}

void World::DestroyLater(Ref<Object> object, float delay) {
    if (!object) return;
    // A delay of zero or less marks the object at once, though it lives on until `DestroyDue`.
    // With a delay of 2 at time 10 it stays unmarked and falls due at 12.
    if (const auto sceneObject = object.As<GameObject>(); sceneObject && !(delay > 0))
        sceneObject->_doomed = true;
    _doomed.push_back({object, Time::Now() + (delay > 0 ? delay : 0)});
}

void World::DestroyDue() {
    // Whatever these destructions doom goes in the same frame.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        // A copy, because ending a component may call `DestroyLater`, which can move the vector's
        // storage.
        const Doomed doomed = _doomed[i];
        if (doomed.time > Time::Now()) continue;
        if (const auto object = doomed.object.As<GameObject>()) DestroyObject(*object);
        if (const auto component = doomed.object.As<Component>()) DestroyComponent(*component);
    }
    // Entries go by whether their object is gone, so an object doomed twice loses both and those
    // not yet due stay.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void World::DestroyScene(Scene& scene) {
    DestroyRoots(scene);
    std::erase_if(_scenes, [&](const auto& each) { return each.get() == &scene; });
}

void World::DestroyAll() {
    // An object's last words may make new objects, in either kind of scene.
    while (!_objects.empty()) {
        while (!_scenes.empty()) DestroyScene(*_scenes.back());
        DestroyRoots(_persistent);
    }
}

void World::DestroyRoots(Scene& scene) {
    // All end before any is deleted, so that `OnDestroy` still finds the rest of its scene.
    for (const Ref<GameObject>& root : scene.RootObjects()) EndComponents(*root);
    while (!scene._roots.empty()) DestroyObject(*scene._roots.back());
}

void World::DestroyObject(GameObject& object) {
    EndComponents(object);
    // Read before `Delete` clears the link. This outermost parent is told, but not the parents
    // deleted along with the object.
    GameObject* parent = object.ParentObject();
    Delete(object);
    if (parent) parent->NotifyChildrenChanged();
}

void World::DestroyComponent(Component& component) {
    component.End();
    auto& components = component.GetGameObject()._components;
    const auto owned = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // The component leaves the list before it is deleted at the end of the scope, so its
    // destructor does not run in the middle of the erasure.
    const std::unique_ptr<Component> taken = std::move(*owned);
    components.erase(owned);
}

void World::EndComponents(GameObject& object) {
    std::vector<Ref<Component>> components = std::move(Static<SpareList>().components);
    // Ending a component may add others to the tree, which must end too.
    for (bool again = true; again;) {
        again = false;
        components.clear();
        object.CollectBelow(components, true);
        for (const Ref<Component>& component : components) {
            // `_ended` has to be read before `End`. If the first pass ends three components and
            // one of them adds a fourth, the second pass ends that one and the third finds nothing
            // new.
            again |= !component->_ended;
            component->End();
        }
    }
    Static<SpareList>().components = std::move(components);
}

void World::Delete(GameObject& object) {
    while (object.ChildCount() > 0) Delete(object.Child(object.ChildCount() - 1));
    Unlink(object);
    // `extract` takes the entry out of the map first; the object then dies with the returned node,
    // and `object` dangles.
    _objects.extract(object.Id());
}

void World::SendApplicationPause(bool paused) {
    Send([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    Send([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    Send([](Component& component) { component.OnApplicationQuit(); });
}

// Walks a copy of the roots, since a handler may change the tree. Activity is checked right before
// each message, so an object that an earlier handler switched off is skipped, and a handler that
// throws does not keep the message from the rest.
void World::Send(const Action<Component&>& message) {
    for (const Ref<GameObject>& root : RootObjects()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            if (component->_awake && component->GetGameObject().IsActiveInHierarchy())
                Guard([&] { message(*component); });
        }
    }
}

} // namespace Engine
