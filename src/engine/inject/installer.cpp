#include "engine/inject/installer.h"

#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "engine/scene/component_class.h"
#include "engine/scene/scene_manager.h"

namespace Engine {
namespace {

struct Root {
    // The services go before the statics do, since their destructors may still use those.
    Root() {
        Runtime::On(Phase::Shutdown) += [this] { container.reset(); };
    }

    std::unique_ptr<Container> container = std::make_unique<Container>();
    bool claimed = false;
};

/// Calls `Construct` on the components of a tree that was made before there was a container.
void Supply(const GameObject& root, Container& container) {
    for (const Ref<Component>& each : root.GetComponentsInChildren<Component>(true)) {
        Component& component = *each;
        if (const ComponentClass* known = ComponentClass::Find(TypeName(typeid(component))))
            Guard([&] { known->inject(component, container); });
    }
}

} // namespace

Container& Installer::GetContainer() {
    const std::unique_ptr<Container>& container = Static<Root>().container;
    if (!container) throw std::logic_error("The container has ended.");
    return *container;
}

void Installer::Awake() {
    if (std::exchange(Static<Root>().claimed, true)) return Destroy(GetGameObject());
    const std::vector<Ref<GameObject>> ownScene = GetGameObject().GetScene().RootObjects();
    DontDestroyOnLoad(GetGameObject());
    InstallBindings();
    for (const Ref<GameObject>& root : ownScene) Supply(*root, GetContainer());
    SceneManager::SetContainer(GetContainer());
    _installed = true;
}

void Installer::Start() {
    if (_installed) GetContainer().Start();
}

void Installer::Update() {
    if (_installed) GetContainer().Tick();
}

void Installer::OnDestroy() {
    if (_installed) GetContainer().Dispose();
}

} // namespace Engine
