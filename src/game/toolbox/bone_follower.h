#pragma once

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts {

/// Moves its object as if it were a child of a bone, keeping the offsets that it started with.
class BoneFollower final : public Component {
public:
    CLASS_FIELDS(BoneFollower, Component, bone, followPosition, followRotation, followScale);

    /// Takes the offsets from where the two are now. Throws without a bone.
    void CalculateInitialOffsets();
    /// The same, but does nothing without a bone.
    void RecalculateOffsets();

private:
    void Start() override { RecalculateOffsets(); }
    void LateUpdate() override;

    Ref<Transform> bone;
    bool followPosition = true, followRotation = true, followScale = true;

    Vector3 _initialPositionOffset; ///< In the bone's turned frame.
    Quaternion _initialRotationOffset;
    Vector3 _initialScaleOffset{1};
};

} // namespace Game::Scripts
