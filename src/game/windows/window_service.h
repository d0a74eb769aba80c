#pragma once

#include <map>

#include "engine/async/task.h"
#include "engine/inject/roles.h"
#include "game/boot/scene_loader_service.h"
#include "game/windows/ui_factory.h"

namespace Game::Scripts::Infrastructure::Service {

class IInputService;

/// Keeps one window for each id, from its first request until the scene is switched. After each
/// change it hides the small banner if a `Window` or `Overlay` is visible, and shows it otherwise.
class IWindowService {
public:
    virtual ~IWindowService() = default;

    virtual void ShowGroup(WindowGroupType group) = 0;
    virtual void HideGroup(WindowGroupType group) = 0;
    /// Shows a window, making it first if need be. Only the request that made it gets it back.
    virtual Task<Ref<BaseWindow>> CreateWindow(UIId id, Ref<Transform> parent = {}) = 0;
    /// These two do nothing for a window that has not been made.
    virtual void HideWindow(UIId id) = 0;
    virtual void ShowWindow(UIId id) = 0;
};

/// It also toggles a window when an input button that carries the window's id is pressed.
class WindowService final : public Object,
                            public IWindowService,
                            public IInitializable,
                            public IDisposable {
public:
    WindowService(ISceneLoaderService& sceneLoaderService, IInputService& inputService,
                  IUiFactory& uiFactory);

    void Initialize() override;
    void Dispose() override;

    void ShowGroup(WindowGroupType group) override;
    void HideGroup(WindowGroupType group) override;
    Task<Ref<BaseWindow>> CreateWindow(UIId id, Ref<Transform> parent) override;
    void HideWindow(UIId id) override;
    void ShowWindow(UIId id) override;

private:
    Ref<BaseWindow> Find(UIId id) const;
    Task<Ref<BaseWindow>> MakeAndShow(UIId id, Ref<Transform> parent);
    void ForGroup(WindowGroupType group, void (BaseWindow::*operation)());
    void OnButtonPressed(UIId id);
    void OnSwitchToScene(Scenes scene);
    void UpdateBanner() const;

    ISceneLoaderService& _sceneLoaderService;
    IInputService& _inputService;
    IUiFactory& _uiFactory;
    std::map<UIId, Ref<BaseWindow>> _windows;
    std::map<UIId, Task<Ref<BaseWindow>>> _creations; ///< The latest of each id, done or not.
};

} // namespace Game::Scripts::Infrastructure::Service
