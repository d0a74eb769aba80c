#pragma once

#include "engine/render/frame_contents.h"
#include "engine/render/visual.h"

namespace Engine {

/// The light, haze and sky of a scene. The defaults are a sunny day. The sky's look is settled when
/// it is first drawn, and only perspective cameras see it.
class Environment : public Visual {
public:
    CLASS_FIELDS(Environment, Visual, sunDirection, sunColor, fillColor, skyLight, groundLight,
                 zenithColor, horizonColor, haze, hazeStart, hazeEnd, cloudCount, cloudSpeed);

    void Submit(FrameContents& frame) override;

    Vector3 sunDirection = Lighting().sunDirection;
    Color sunColor = Lighting().sunColor, fillColor = Lighting().fillColor;
    Color skyLight = Lighting().skyLight, groundLight = Lighting().groundLight;

    Color zenithColor{0.2f, 0.56f, 0.98f};
    Color horizonColor{0.8f, 0.94f, 1}; ///< Also the colour of the haze.
    float haze = 0.9f;                  ///< How much of it there is from `hazeEnd` on.
    float hazeStart = 35, hazeEnd = 220;
    int cloudCount = 22;
    float cloudSpeed = 0.25f; ///< Degrees a second round the horizon.

private:
    void SubmitClouds(FrameContents& frame, const Matrix4& skyToWorld) const;

    std::shared_ptr<const Mesh> _dome;
    std::array<std::shared_ptr<const Mesh>, 4> _clouds;
};

} // namespace Engine
