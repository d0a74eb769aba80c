/*
 * Registers the camera components with the engine's scene code, the base controller before the
 * camera derived from it.
 */
#include "game/camera/register.h"

#include "engine/scene/register_component.h"
#include "game/camera/camera_connector.h"

namespace Game::Scripts::Cameras {

void RegisterCameraRig() {
    RegisterComponents<BaseVirtualCameraController, FollowOrbitCamera, CameraConnector>();
}

} // namespace Game::Scripts::Cameras
