/*
 * Copies a transform's placement into a record and writes it back, in world or local space.
 * Rotation is read as Euler angles and turned into a quaternion when it is applied.
 */
#include "game/toolbox/transform_data.h"

namespace Game::Scripts::DataTypes::TransformDataExtensions {

TransformData ExtractWorldData(const Transform& transform) {
    return {transform.Position(), transform.EulerAngles(), transform.LossyScale()};
}

TransformData ExtractLocalData(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalEulerAngles(), transform.LocalScale()};
}

void ApplyDataAsWorld(Transform& transform, const TransformData& data) {
    transform.SetPosition(data.Position);
    transform.SetRotation(data.RotationQuaternion());
    // The parent's scale still multiplies this one: 2 stays 2 under a parent of scale 1, but shows
    // as 6 under a parent of scale 3.
    transform.SetLocalScale(data.Scale);
}

void ApplyDataAsLocal(Transform& transform, const TransformData& data) {
    transform.SetLocalPosition(data.Position);
    transform.SetLocalRotation(data.RotationQuaternion());
    transform.SetLocalScale(data.Scale);
}

} // namespace Game::Scripts::DataTypes::TransformDataExtensions
