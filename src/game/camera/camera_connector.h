#pragma once

#include "game/camera/camera_controller_service.h"
#include "game/camera/follow_orbit_camera.h"

namespace Game::Scripts::Cameras {

/// Joins a scene's camera rig to the character and to the camera registry.
class CameraConnector final : public Component {
public:
    CLASS_FIELDS(CameraConnector, Component, mainCamera);

    void Construct(ICameraControllerService& service) { _service = service; }
    void Initialize(Character& character);

private:
    Ref<FollowOrbitCamera> mainCamera;

    Ref<ICameraControllerService> _service;
};

} // namespace Game::Scripts::Cameras
