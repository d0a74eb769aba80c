#include "engine/inject/installer.h"

#include "engine/core/runtime.h"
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

} // namespace

Container& Installer::GetContainer() {
    const std::unique_ptr<Container>& container = Static<Root>().container;
    if (!container) throw std::logic_error("The container has ended.");
    return *container;
}

void Installer::Awake() {
    if (std::exchange(Static<Root>().claimed, true)) return Destroy(GetGameObject());
    DontDestroyOnLoad(GetGameObject());
    InstallBindings();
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
