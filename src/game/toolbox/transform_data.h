#pragma once

#include "engine/core/fields.h"
#include "engine/scene/transform.h"
#include "game/namespaces.h"

namespace Game::Scripts::DataTypes {

/// A placement as a plain record.
struct TransformData {
    Vector3 Position{0};
    Vector3 Rotation{0}; ///< Euler angles.
    Vector3 Scale{1};
    RECORD_FIELDS(Position, Rotation, Scale);

    Quaternion RotationQuaternion() const { return Euler(Rotation); }
};

namespace TransformDataExtensions {

TransformData ExtractWorldData(const Transform& transform);
TransformData ExtractLocalData(const Transform& transform);
/// The scale is local all the same, since a world scale cannot always be set.
void ApplyDataAsWorld(Transform& transform, const TransformData& data);
void ApplyDataAsLocal(Transform& transform, const TransformData& data);

} // namespace TransformDataExtensions

} // namespace Game::Scripts::DataTypes
