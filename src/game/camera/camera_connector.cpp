/*
 * Readies the scene's follow camera and hands it to the camera service, activating it last because
 * the service throws for an id it does not know.
 */
#include "game/camera/camera_connector.h"

namespace Game::Scripts::Cameras {

void CameraConnector::Initialize(Character& character) {
    CameraControllers cameras;
    if (mainCamera) {
        mainCamera->Initialize(character);
        mainCamera->Deactivate();
        cameras[mainCamera->CameraId()] = mainCamera;
    }
    // Done even with an empty map, which replaces whatever was registered before.
    _service->RegisterCameras(std::move(cameras));
    _service->RegisterBaseCamera(Camera::Main());
    if (mainCamera) _service->ActivateCamera(mainCamera->CameraId());
}

} // namespace Game::Scripts::Cameras
