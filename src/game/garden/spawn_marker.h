#pragma once

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts::Logic {

NAMED_ENUM(PointType, None, Player);

/// Marks a place in a scene for its designers. The game takes spawn points from the level's data.
class SpawnMarker final : public Component {
public:
    CLASS_FIELDS(SpawnMarker, Component, PointType);

    Logic::PointType PointType = Logic::PointType::None;
};

} // namespace Game::Scripts::Logic
