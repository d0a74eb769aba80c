#pragma once

#include <optional>

#include "engine/render/offscreen_renderer.h"
#include "subject.h"

namespace Portrait {

struct Pose {
    int size = 384;
    float yaw = 30;   ///< 0 looks at the front, which faces +z.
    float pitch = 15; ///< Above 0 looks down.
    float margin = 0.05f;
    Engine::Color background;
    std::optional<Engine::Color> glaze;
    /// Shows the coarser shape that the game draws this far away.
    std::optional<float> distance;
};

/// A square picture that the subject fills. On a clear background it casts no shadow.
Engine::Texture TakePortrait(Engine::OffscreenRenderer& renderer, const Subject& subject,
                             const Pose& pose);

/// Pictures of one size in rows, read from the top left.
Engine::Texture ContactSheet(std::span<const Engine::Texture> pictures, int columns);

} // namespace Portrait
