#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "game/camera/camera_look_config.h"

namespace Game::Scripts::Cameras {

/// One device's way of dragging the view round. A drag that begins on the UI does not count,
/// unless something there lies on the layer "OverUI".
class ILookSource {
public:
    virtual ~ILookSource() = default;

    /// Pixels in this frame, times the sensitivity.
    virtual Vector2 LookDelta() const = 0;
    virtual bool IsDragging() const = 0;
    /// The configured speed, times the sensitivity.
    virtual float RotationSpeed() const = 0;
    virtual void Update() = 0;
};

/// What the mouse and the fingers have in common.
class LookSource : public ILookSource {
public:
    bool IsDragging() const override { return _drag; }
    /// Raised to at least 0.01.
    void SetSensitivity(float value);

protected:
    Vector2 ScaledDelta(bool invertX, bool invertY) const;
    bool IsOverUi(Vector2 point) const;

    Vector2 _rawDelta;
    bool _drag = false;
    float _sensitivity = 1;

private:
    LayerMask _ignoreMask = LayerMask::Of({"OverUI"});
};

/// Drags with the left mouse button.
class StandaloneLookSource final : public LookSource {
public:
    explicit StandaloneLookSource(StandaloneCamera config = {}) : _standaloneConfig(config) {}

    Vector2 LookDelta() const override;
    float RotationSpeed() const override { return _standaloneConfig.Speed * _sensitivity; }
    void Update() override;

private:
    StandaloneCamera _standaloneConfig;
};

/// Drags with a finger; of several, the last to have come down.
class MobileLookSource final : public LookSource {
public:
    explicit MobileLookSource(MobileCamera config = {}) : _mobileConfig(config) {}

    Vector2 LookDelta() const override;
    float RotationSpeed() const override { return _mobileConfig.Speed * _sensitivity; }
    void Update() override;

private:
    MobileCamera _mobileConfig;
    std::vector<int> _uiTouches; ///< The fingers that came down on the UI.
};

} // namespace Game::Scripts::Cameras
