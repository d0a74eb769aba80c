#pragma once

#include "engine/camera/virtual_camera.h"

namespace Engine {

/// Sits on the real camera and moves it to the virtual camera of the highest priority; among equals
/// the one enabled last wins. The first is cut to, and later ones are blended to.
class CameraDriver : public Component {
public:
    CLASS_FIELDS(CameraDriver, Component, blendTime);

    bool IsBlending() const { return _blendLeft > 0; }
    /// The virtual camera that it moves to, or is blending to; none before the first.
    const Ref<VirtualCamera>& Live() const { return _live; }

    /// Raised with the new live camera and the one before, if any, as the blend begins.
    Event<Ref<VirtualCamera>, Ref<VirtualCamera>> onCameraActivated;

    float blendTime = 1; ///< Seconds of scaled time.

protected:
    void Awake() override;

private:
    void Drive();
    void SwitchTo(VirtualCamera& camera);

    Ref<VirtualCamera> _live;
    float _blendLeft = 0;
    Vector3 _fromPosition;
    Quaternion _fromRotation;
};

} // namespace Engine
