/*
 * Hands its model, if it has one, to the frame with a look worked out anew from the clock, so no
 * animation state is stored.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/time.h"
#include "engine/render/frame_contents.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// In double precision, so that motion stays smooth after hours of play.
float Travelled(float speed, float period) {
    return speed == 0 ? 0 : std::fmod(speed * Time::Now(), period);
}

} // namespace

Bounds MeshRenderer::GetBounds() const {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const Bounds local = model ? model->GetBounds() : Bounds{};
    Bounds world{toWorld * Vector4(local.center, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values stop turned axes from cancelling out: a quarter turn about y just swaps
        // the x and z extents.
        world.extents += glm::abs(Vector3(toWorld[axis])) * local.extents[axis];
    }
    return world;
}

Appearance MeshRenderer::CurrentAppearance() const {
    Appearance look{color, glaze, hueShift + Travelled(hueSpeed, 360), unlit};
    look.fadesInWindow = fadesInWindow;
    if (sprite) {
        // Speed 3 at tiling 0.5 drifts by -1.5 tiles a second, negative because a rising offset
        // moves the pattern back.
        const Vector2 drift = -scrollSpeed * tiling;
        look.texture = &sprite->TilingTexture();
        look.textureTiling = tiling;
        look.textureOffset = {Travelled(drift.x, 1), Travelled(drift.y, 1)};
    }
    return look;
}

void MeshRenderer::Submit(FrameContents& frame) {
    if (model) model->Submit(frame, GetTransform().LocalToWorld(), CurrentAppearance());
}

} // namespace Engine
