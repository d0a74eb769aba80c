#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/namespaces.h"

namespace Game::Scripts::GardenEntity {

/// Sits beside the sparkle of a rarity, and tints the model once that is switched on.
class RarityGlaze final : public Component {
public:
    CLASS_FIELDS(RarityGlaze, Component, body, glaze);

private:
    void Awake() override { body->glaze = glaze; }

    Ref<MeshRenderer> body;
    Color glaze;
};

} // namespace Game::Scripts::GardenEntity
