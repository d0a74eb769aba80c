#pragma once

#include "engine/scene/component.h"
#include "qor/namespaces.h"

namespace Engine {
class RectTransform;
class Template;
} // namespace Engine

namespace Qor {

/// The object on which the framework's agents live, and the canvas above all others for their UI.
/// Both are made on first use and survive scene loads.
class ServiceContainer {
public:
    static GameObject& container();
    static RectTransform& canvas();
    static bool IsContainer(const GameObject* object);

    template <class T>
    static Ref<T> AddComponent() {
        return container().AddComponent<T>();
    }

    template <class T>
    static Ref<T> AddComponentUI() {
        return CanvasObject().AddComponent<T>();
    }

    static Ref<GameObject> Instantiate(const Template& source);
    /// `add_beginning` puts it beneath the canvas's other children instead of above them.
    static Ref<GameObject> InstantiateUI(const Template& source, bool add_beginning = false);

private:
    static GameObject& CanvasObject();
};

} // namespace Qor
