/*
 * Counts presses on a collider and, after enough of them in a row, swaps the active scene for a
 * new one that holds the developer menu. `Update` finds the presses, `OnPointerClick` counts them,
 * and `ShowAccessWindow` changes the scene and opens the code gate, or in the editor the menu
 * itself. The name of the scene left behind travels through the gate to the window as the way
 * back. The opened flag, the GUI event and the return hook are static, so they outlast this
 * component.
 */
#include "qor/dev_menu/hidden_information.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/statics.h"
#include "engine/device/application.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "qor/core/delayed_call_handler.h"
#include "qor/core/settings.h"
#include "qor/dev_menu/access_gate_window.h"
#include "qor/dev_menu/hidden_window.h"
#include "qor/scenes/loadable_async_operation.h"

namespace Qor {

namespace {

constexpr float seriesSeconds = 8;
constexpr Color backgroundColor{140 / 255.0f, 57 / 255.0f, 57 / 255.0f};

struct State {
    bool isOpened = false;
    Event<RectTransform&> onCreateGUI;
    HiddenInformation::SceneReturn sceneReturn;
};

using AccessWindow = AccessGateWindow;

const std::string& passValue() {
    return QorSettings::settings().hidden_menu_access_code;
}

/// A scene takes its event system with it when it goes.
void KeepEventSystemAfter(AsyncOperation sceneChange) {
    LoadableExtensions::OnComplete(std::move(sceneChange), [](const AsyncOperation&) {
        CanvasConstructor::CreateEventSystemIfNotExist();
    });
}

} // namespace

void HiddenInformation::OnPointerClick(const PointerEventData&) {
    if (!active) return;
    // Only the first press starts the timer, so the whole series must fit into `seriesSeconds` of
    // scaled time.
    if (++_clicksInRow == 1) {
        _reset = DelayedCallHandler::DelayedCallScaled({this, &HiddenInformation::ClearCountClicks},
                                                       seriesSeconds);
    }
    // The fourth press passes in the editor, the sixth elsewhere.
    if (_clicksInRow <= (Application::IsEditor() ? 3 : 5)) return;

    // A timer left running would clear the count of the next series too early.
    _reset.Stop();
    ClearCountClicks();
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    const std::string backToSceneName = SceneManager::GetActiveScene().Name();
    if (backToSceneName == sceneName) return;

    // The new scene is made active before the old one is unloaded, so that the camera and windows
    // made below belong to it.
    SceneManager::SetActiveScene(SceneManager::CreateScene(std::string(sceneName)));
    KeepEventSystemAfter(SceneManager::UnloadSceneAsync(backToSceneName));

    const Ref<GameObject> camera = GameObject::Create("Camera");
    camera->AddComponent<Camera>()->backgroundColor = backgroundColor;
    camera->AddComponent<AudioListener>();

    if (Application::IsEditor()) return ShowWindow(backToSceneName);
    AccessWindow::Open(passValue(), &ShowWindow, backToSceneName);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    HiddenWindow::Open(backToSceneName);
}

void HiddenInformation::ReturnToScene(const std::string& name) {
    // A hook that returns true has taken over the return, and the plain load is skipped.
    if (Static<State>().sceneReturn(name)) return;
    KeepEventSystemAfter(SceneManager::LoadSceneAsync(name));
}

void HiddenInformation::SetSceneReturn(SceneReturn sceneReturn) {
    Static<State>().sceneReturn = std::move(sceneReturn);
}

bool HiddenInformation::isOpened() {
    return Static<State>().isOpened;
}

void HiddenInformation::SetOpened(bool opened) {
    Static<State>().isOpened = opened;
}

Event<RectTransform&>& HiddenInformation::onCreateGUI() {
    return Static<State>().onCreateGUI;
}

void HiddenInformation::Update() {
    for (const Touch& pointer : Input::Pointers()) {
        if (pointer.wentDown && IsColliderAt(pointer.position)) OnPointerClick({});
    }
}

bool HiddenInformation::IsColliderAt(Vector2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !GetComponent<Collider>()) return false;

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane);
    // The hit must be on this very object; a collider in front of it takes the press instead.
    return hit && &hit->collider->GetGameObject() == &GetGameObject();
}

} // namespace Qor
