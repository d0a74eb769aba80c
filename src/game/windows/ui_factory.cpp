/*
 * Makes a window from its id: the registry gives the template's path, the asset provider
 * instantiates it asynchronously, and the result is put under its parent. A missing path or an
 * empty result throws, so a caller that gets a window back need not test it.
 */
#include "game/windows/ui_factory.h"

#include <stdexcept>

namespace Game::Scripts::Infrastructure::Factories {

UiFactory::UiFactory(IStaticDataService& staticDataService, IAssetProvider& assetProvider)
    : _staticDataService(staticDataService), _assetProvider(assetProvider) {}

Task<Ref<BaseWindow>> UiFactory::Create(UIId id, Ref<Transform> parent) {
    const auto path = _staticDataService.Registry()->UiRegistry->TryGetPath(id);
    if (!path)
        throw std::runtime_error(fmt::format("[UiFactory] Path not found for UIId: {0}", id));

    const Ref<BaseWindow> window = co_await _assetProvider.InstantiateContainer<BaseWindow>(
        *path, Vector3(0), Euler(Vector3(0)));
    if (!window) {
        throw std::runtime_error(
            fmt::format("[UiFactory] Failed to instantiate window for {0} at {1}", id, *path));
    }
    window->GetTransform().SetParent(parent ? parent : UiRoot(), false);
    co_return window;
}

// The root is made at the first call that needs it, and again if the reference is found empty.
Ref<Transform> UiFactory::UiRoot() {
    if (!_uiRoot) _uiRoot = GameObject::Create("[UI]")->GetTransform();
    return _uiRoot;
}

} // namespace Game::Scripts::Infrastructure::Factories
