#include "engine/camera/register.h"

#include "engine/camera/camera_driver.h"
#include "engine/camera/free_look_camera.h"
#include "engine/camera/see_through.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/register_component.h"

namespace Engine {

void RegisterVirtualCameras() {
    RegisterComponents<CameraDriver, VirtualCamera, FreeLookCamera, SeeThrough>();
    Runtime::On(Phase::Cameras) += [] {
        for (VirtualCamera* camera : VirtualCamera::All()) camera->Advance(Time::DeltaTime());
    };
    // After the drivers of the cameras, which join the cameras' phase as they wake.
    Runtime::On(Phase::Layout) += [] { SeeThrough::FadeAll(Time::DeltaTime()); };
}

} // namespace Engine
