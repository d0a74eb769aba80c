#pragma once

#include "engine/scene/asset.h"
#include "game/namespaces.h"

namespace Game::Scripts::Cameras {

struct StandaloneCamera {
    float Speed = 500;
    bool InvertX = false;
    bool InvertY = false;
    RECORD_FIELDS(Speed, InvertX, InvertY);
};

struct MobileCamera {
    float Speed = 500;
    float Deadzone = 0.05f; ///< Pixels in one frame.
    bool InvertX = false;
    bool InvertY = false;
    RECORD_FIELDS(Speed, Deadzone, InvertX, InvertY);
};

/// How a drag of the mouse or of a finger turns the camera.
class CameraLookConfig final : public Asset {
public:
    CLASS_FIELDS(CameraLookConfig, Asset, Standalone, Mobile);

    StandaloneCamera Standalone;
    MobileCamera Mobile;
};

} // namespace Game::Scripts::Cameras
