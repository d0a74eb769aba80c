/*
 * Keeps the virtual cameras in a map by id and switches between them. Registration has to come
 * before activation, and a scene switch empties the map and the active id.
 */
#include "game/camera/camera_controller_service.h"

namespace Game::Scripts::Cameras {

CameraControllerService::CameraControllerService(ISceneLoaderService& sceneLoaderService)
    : _sceneLoaderService(sceneLoaderService) {
    _sceneLoaderService.OnSwitchToScene() += {this, &CameraControllerService::ClearCameras};
}

void CameraControllerService::ActivateCamera(const std::string& id, Action<> completed) {
    // Both checks come before the loop, so a throw leaves the cameras and the active id as they
    // were.
    if (_cameras.empty()) throw std::logic_error("Список камер пуст. Камеры не зарегистрированы.");
    if (!_cameras.Contains(id)) throw UnknownCamera(id);

    for (const auto& [key, camera] : _cameras) {
        if (key == id) {
            camera->Activate(completed);
            _activeId = id;
        } else {
            camera->Deactivate();
        }
    }
}

void CameraControllerService::RegisterBaseCamera(Ref<Camera> camera) {
    if (_mainCamera) return;
    _mainCamera = camera;
    // Raised after the assignment, so that listeners can already read GetMainCamera.
    _onCameraReady();
}

void CameraControllerService::ClearCameras(Scenes) {
    _cameras.clear();
    _activeId.clear();
}

} // namespace Game::Scripts::Cameras
