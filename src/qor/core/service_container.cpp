/*
 * Keeps one shared object and one canvas in static state, and makes each when it is first asked
 * for. The canvas hangs under the object, so asking for the canvas first also makes the object.
 * Both ways to instantiate go through these accessors and need no set-up call.
 */
#include "qor/core/service_container.h"

#include "engine/core/statics.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "qor/gui/canvas_constructor.h"

namespace Qor {
namespace {

constexpr int sortingOrder = 32766;

struct State {
    Ref<GameObject> container;
    Ref<RectTransform> canvas_container;
};

} // namespace

GameObject& ServiceContainer::container() {
    Ref<GameObject>& container = Static<State>().container;
    if (!container) {
        container = GameObject::Create("ServiceContainer");
        DontDestroyOnLoad(*container);
    }
    return *container;
}

RectTransform& ServiceContainer::canvas() {
    Ref<RectTransform>& canvas = Static<State>().canvas_container;
    if (!canvas) {
        canvas = CanvasConstructor::CreateCanvas("ServiceCanvas", RenderMode::ScreenSpaceOverlay,
                                                 sortingOrder);
        // As a child of the container, the canvas survives scene loads with it and needs no
        // `DontDestroyOnLoad` of its own.
        canvas->GetTransform().SetParent(container().GetTransform(), false);
    }
    return *canvas;
}

bool ServiceContainer::IsContainer(const GameObject* object) {
    // Reads the stored reference instead of calling `container()`, so that a mere question does
    // not make the object. Null gives false even before the container exists.
    return object && object == Static<State>().container.Get();
}

Ref<GameObject> ServiceContainer::Instantiate(const Template& source) {
    return Engine::Instantiate(source, container().GetTransform());
}

Ref<GameObject> ServiceContainer::InstantiateUI(const Template& source, bool add_beginning) {
    const Ref<GameObject> instance = Engine::Instantiate(source, canvas().GetTransform());
    if (add_beginning) instance->GetTransform().SetAsFirstSibling();
    return instance;
}

GameObject& ServiceContainer::CanvasObject() {
    return canvas().GetGameObject();
}

} // namespace Qor
