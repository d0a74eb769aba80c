#pragma once

#include "engine/camera/camera_driver.h"
#include "game/namespaces.h"

namespace Game::Scripts::Cameras {

/// Switches one virtual camera on and off by its priority.
class BaseVirtualCameraController : public Component {
public:
    CLASS_FIELDS(BaseVirtualCameraController, Component, cameraBase, basePriority, cameraId);

    const std::string& CameraId() const { return cameraId; }

    /// `completed` runs once the view has blended to this camera.
    virtual void Activate(Action<> completed);
    virtual void Deactivate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCameraActivated(Ref<VirtualCamera> active, Ref<VirtualCamera> previous);
    Routine CompleteAfterBlend();

    Ref<VirtualCamera> cameraBase;
    int basePriority = 10;
    std::string cameraId;

    Action<> _onCompleted;
    Ref<CameraDriver> _brain;
};

} // namespace Game::Scripts::Cameras
