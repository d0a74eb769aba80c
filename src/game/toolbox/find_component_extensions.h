#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "game/namespaces.h"

namespace Game::Scripts::Additional::Extensions::FindComponentExtensions {

std::vector<Ref<Transform>> GetChildren(const Transform& parent);
inline int ChildOneLevelCount(const Transform& parent) {
    return parent.ChildCount();
}
/// True for a direct child only.
inline bool HasChild(const Transform& parent, const Transform& child) {
    return child.Parent() == &parent;
}
/// Every descendant, depth first.
std::vector<Ref<Transform>> GetAllChildren(const Transform& parent);

/// Appends the `T` of each child (of each descendant when `multiple`), then that of the object
/// itself when `findInMain`. Finding nothing is logged.
template <class T>
void FindAllComponentsInChildren(Transform& transform, std::vector<Ref<T>>& found, bool findInMain,
                                 bool multiple) {
    auto objects = multiple ? GetAllChildren(transform) : GetChildren(transform);
    if (objects.empty()) Log::Info("<color=red>В объекте нет вложенных объектов!!</color>");
    if (findInMain) objects.emplace_back(transform);

    const size_t before = found.size();
    for (const Ref<Transform>& object : objects) {
        if (const Ref<T> component = object->GetComponent<T>()) found.push_back(component);
    }
    if (found.size() == before) {
        Log::Info("<color=red>Елементов типа(<color=green>{}</color>) не найдено!!</color>",
                  TypeName(typeid(T)));
    }
}

template <class T>
std::vector<Ref<T>> FindAllComponentsInChildren(Transform& transform, bool findInMain,
                                                bool multiple) {
    std::vector<Ref<T>> found;
    FindAllComponentsInChildren(transform, found, findInMain, multiple);
    return found;
}

/// Every `T` of the loaded scenes, active or not. Warns when there is none.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found = FindObjectsOfType<T>(true);
    if (found.empty()) {
        Log::Warning(
            "<color=red>Компоненты типа <color=green>{}</color> не найдены в сцене.</color>",
            TypeName(typeid(T)));
    }
    return found;
}

/// The object's `T`. Warns when it has none.
template <class T>
Ref<T> TakeThisComponent(const Transform& transform) {
    const Ref<T> component = transform.GetComponent<T>();
    if (!component) {
        Log::Warning(
            "<color=red>Объект <b>{}</b> не содержит компонент <color=green>{}</color>.</color>",
            transform.Name(), TypeName(typeid(T)));
    }
    return component;
}

/// Points `component` at the `T` of the owner's own object, adding one when allowed to.
template <class T>
void ValidateComponent(const Component& owner, Ref<T>& component, bool createIfNull) {
    GameObject& object = owner.GetGameObject();
    if (!component || &component->GetGameObject() != &object) component = object.GetComponent<T>();
    if (component || !createIfNull) return;

    component = object.AddComponent<T>();
    Log::Info(
        "<color=red>В объекте - ({}), нет компонента(<color=green>{}</color>) и он "
        "автоматически был создан!!</color>",
        object.Name(), TypeName(typeid(T)));
}

/// Logs one error when any of a component's references is missing.
void ValidateForNull(const Component& component, std::initializer_list<Ref<const Object>> objects);

} // namespace Game::Scripts::Additional::Extensions::FindComponentExtensions
