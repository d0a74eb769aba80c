#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Engine {

struct Mesh;

/// The light of a scene. The defaults are a sunny day, on which a level surface shows its own
/// colour.
struct Lighting {
    Vector3 sunDirection{0.45f, -0.75f, 0.5f}; ///< The way the light travels.
    Color sunColor{0.42f, 0.36f, 0.22f};
    Color fillColor{0.06f, 0.1f, 0.16f}; ///< Comes from the side away from the sun.
    Color skyLight{0.62f, 0.66f, 0.78f};
    Color groundLight{0.76f, 0.72f, 0.72f};
    Color hazeColor = Colors::Clear; ///< Its alpha is the haze's strength from `hazeEnd` on.
    float hazeStart = 30, hazeEnd = 160;
};

/// How one copy of a model differs from the model.
struct Appearance {
    Color color = Colors::White; ///< Multiplies; an alpha below 1 makes it see-through.
    Color glaze = Colors::Clear; ///< Recolours, keeping light and dark; alpha is the strength.
    float hueShift = 0;          ///< Degrees.
    bool unlit = false;
    bool hazy = true;
    /// Its `color` alpha holds only inside the view's sight window; outside that the model is
    /// drawn as if that alpha were 1.
    bool fadesInWindow = false;
    /// Laid over the model's xz plane. The pointer must last until the frame has been drawn.
    const std::shared_ptr<const Texture>* texture = nullptr;
    Vector2 textureTiling{1, 1}, textureOffset;
};

/// In the order of drawing.
enum class MeshStage { Solid, Backdrop, Shadow, Sheer };

struct MeshDraw {
    const std::shared_ptr<const Mesh>* mesh; ///< Must last until the frame has been drawn.
    MeshStage stage = MeshStage::Solid;
    bool isLitByPixel = false; ///< Dearer than by vertex, but highlights stay round.
    float distance = 0;        ///< From the camera; it gives the order of drawing.
    Matrix4 toWorld{1};
    Appearance appearance;
    /// A see-through copy of something solid lays its depth before its colour, so that it shows
    /// only its near side, as a faded model should, and not its far side through it.
    bool laysDepth = false;
};

/// All that one frame shows, gathered from the scene with no graphics context involved.
struct FrameContents {
    View view;
    /// How far, in pixels, the outline of a model may be from its true shape.
    float coarseness = 1;
    /// How many more levels of detail may be built for models that have another one to show.
    int buildAllowance = std::numeric_limits<int>::max();
    Color background = Colors::Black;
    Lighting lighting;
    /// As `Camera::sightWindow` has it.
    Vector4 sightWindow{0};
    std::vector<MeshDraw> meshes;
    DrawQueue lists;
};

} // namespace Engine
