/*
 * Keeps the windows of the current scene by id and routes requests and input buttons to them. A
 * request for an unknown window goes from CreateWindow through MakeAndShow to the factory, and the
 * result is registered in _windows, where later calls find it. The paths that show or hide a
 * window end in UpdateBanner, which works out the banner afresh from _windows rather than keeping
 * a count.
 */
#include "game/windows/window_service.h"

#include "game/input/input_service.h"
#include "qor/ads/ads_manager.h"

namespace Game::Scripts::Infrastructure::Service {

WindowService::WindowService(ISceneLoaderService& sceneLoaderService, IInputService& inputService,
                             IUiFactory& uiFactory)
    : _sceneLoaderService(sceneLoaderService), _inputService(inputService), _uiFactory(uiFactory) {}

void WindowService::Initialize() {
    _inputService.OnButtonPressed() += {this, &WindowService::OnButtonPressed};
    _sceneLoaderService.OnSwitchToScene() += {this, &WindowService::OnSwitchToScene};
}

// Mirrors Initialize: each handler is removed with the same object and method that it was added
// with.
void WindowService::Dispose() {
    _inputService.OnButtonPressed() -= {this, &WindowService::OnButtonPressed};
    _sceneLoaderService.OnSwitchToScene() -= {this, &WindowService::OnSwitchToScene};
}

void WindowService::ShowGroup(WindowGroupType group) {
    ForGroup(group, &BaseWindow::Show);
}

void WindowService::HideGroup(WindowGroupType group) {
    ForGroup(group, &BaseWindow::Hide);
}

Task<Ref<BaseWindow>> WindowService::CreateWindow(UIId id, Ref<Transform> parent) {
    if (!IsWindowId(id)) co_return nullptr;
    if (Find(id)) {
        ShowWindow(id);
        co_return nullptr;
    }
    // A load still under way is awaited rather than started twice. A finished one is passed over,
    // since its window may have gone with its scene; a new creation then takes its place in the
    // map.
    if (const auto earlier = _creations.find(id);
        earlier != _creations.end() && !earlier->second.IsDone()) {
        // Holds its own handle to the task, because the map's entry can be replaced during the
        // wait.
        const Task<Ref<BaseWindow>> loading = earlier->second;
        co_await loading;
        co_return nullptr;
    }

    const Task<Ref<BaseWindow>> creation = MakeAndShow(id, parent);
    _creations.insert_or_assign(id, creation);
    co_return co_await creation;
}

void WindowService::HideWindow(UIId id) {
    if (const Ref<BaseWindow> window = Find(id)) {
        window->Hide();
        UpdateBanner();
    }
}

void WindowService::ShowWindow(UIId id) {
    if (const Ref<BaseWindow> window = Find(id)) {
        window->Show();
        UpdateBanner();
    }
}

Ref<BaseWindow> WindowService::Find(UIId id) const {
    const auto found = _windows.find(id);
    return found == _windows.end() ? nullptr : found->second;
}

Task<Ref<BaseWindow>> WindowService::MakeAndShow(UIId id, Ref<Transform> parent) {
    const Ref<BaseWindow> window = co_await _uiFactory.Create(id, parent);
    if (!window) co_return nullptr;

    // The key is the id that the window itself carries, not the one requested. A window with the
    // id None is shown but not kept, so it cannot be found again and does not affect the banner.
    if (window->UIId() != UIId::None) _windows[window->UIId()] = window;
    window->Show();
    UpdateBanner();
    co_return window;
}

void WindowService::ForGroup(WindowGroupType group, void (BaseWindow::*operation)()) {
    const auto windows = _windows; // A window may change the registry as it comes or goes.
    for (const auto& [id, window] : windows) {
        if (window && window->GroupType() == group) ((*window).*operation)();
    }
    UpdateBanner();
}

void WindowService::OnButtonPressed(UIId id) {
    if (!IsWindowId(id)) return;

    // A window that is hidden and one that was never made both go to CreateWindow, which shows the
    // first and makes the second.
    const Ref<BaseWindow> window = Find(id);
    if (window && window->IsVisible()) {
        HideWindow(id);
    } else {
        CreateWindow(id, nullptr);
    }
}

void WindowService::OnSwitchToScene(Scenes) {
    // With the map empty nothing covers the banner, so it is shown without a check.
    _windows.clear(); // The objects go with their scene.
    AdsManager::ShowSmallBanner();
}

void WindowService::UpdateBanner() const {
    const bool covered = std::ranges::any_of(_windows, [](const auto& entry) {
        const Ref<BaseWindow>& window = entry.second;
        return window && window->IsVisible() &&
               (window->GroupType() == WindowGroupType::Window ||
                window->GroupType() == WindowGroupType::Overlay);
    });
    if (covered) {
        AdsManager::HideSmallBanner();
    } else {
        AdsManager::ShowSmallBanner();
    }
}

} // namespace Game::Scripts::Infrastructure::Service
