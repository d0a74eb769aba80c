#pragma once

#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

/// Shows a model at its transform. Copies of a model are drawn together, whatever their colours.
class MeshRenderer : public Visual {
public:
    CLASS_FIELDS(MeshRenderer, Visual, model, color, glaze, hueShift, hueSpeed, unlit, sprite,
                 tiling, scrollSpeed);

    /// A box round the model, in the world; of no size without a model.
    Bounds GetBounds() const;
    /// With the hue and the scrolling as they are at this moment.
    Appearance CurrentAppearance() const;
    void Submit(FrameContents& frame) override;

    Ref<Model> model;
    Color color = Colors::White; ///< Multiplies; an alpha below 1 makes it see-through.
    Color glaze = Colors::Clear; ///< Recolours and adds gloss, as strongly as its alpha says.
    float hueShift = 0;          ///< Degrees.
    float hueSpeed = 0;          ///< Degrees a second.
    bool unlit = false;

    Ref<Sprite> sprite;   ///< Tiled over the model's xz plane, multiplying its colours.
    Vector2 tiling{1, 1}; ///< Tiles for each unit of the model.
    Vector2 scrollSpeed;  ///< Units of the model a second, along x and z.
    /// Its `color` alpha holds only inside the camera's sight window, as `SeeThrough` asks.
    bool fadesInWindow = false;
};

} // namespace Engine
