#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "game/toolbox/ranges.h"

namespace Game::Scripts::Characters {

/// A blob on the ground straight below the character, whatever its gravity.
class CharacterShadow final : public Component {
public:
    CLASS_FIELDS(CharacterShadow, Component, target, offsetY, groundMask, maxDistance, scaleRange,
                 alphaRange, shadowRenderer);

    /// Moves it out of the character, so that it does not turn with it.
    void Initialize();

private:
    void LateUpdate() override;
    void LieOn(Vector3 point, Vector3 normal);

    Ref<Transform> target;
    float offsetY = 0.01f;
    LayerMask groundMask = LayerMask::Everything();
    float maxDistance = 5;
    /// `Min` holds on the ground and `Max` at `maxDistance` above it.
    FloatRange scaleRange{0.5f, 1};
    FloatRange alphaRange{0, 0.5f};
    Ref<MeshRenderer> shadowRenderer; ///< On a child, which is hidden along with the target.

    bool _initialize = false;
};

} // namespace Game::Scripts::Characters
