#include "engine/camera/register.h"

#include "engine/camera/camera_driver.h"
#include "engine/camera/free_look_camera.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/register_component.h"

namespace Engine {

void RegisterVirtualCameras() {
    RegisterComponents<CameraDriver, VirtualCamera, FreeLookCamera>();
    Runtime::On(Phase::Cameras) += [] {
        for (VirtualCamera* camera : VirtualCamera::All()) camera->Advance(Time::DeltaTime());
    };
}

} // namespace Engine
