/*
 * Keeps an object at fixed offsets from a bone without making it a child. The offsets are taken
 * once in the bone's own frame, and LateUpdate turns them back into world values from the bone's
 * current pose.
 */
#include "game/toolbox/bone_follower.h"

namespace Game::Scripts {

void BoneFollower::CalculateInitialOffsets() {
    const Transform& own = GetTransform();
    const Quaternion intoBone = glm::inverse(bone->Rotation());
    _initialPositionOffset = intoBone * (own.Position() - bone->Position());
    _initialRotationOffset = intoBone * own.Rotation();

    // A bone that is scaled to nothing has no ratio to keep; it counts as of size 1.
    const Vector3 boneScale = bone->LossyScale();
    // Worked per axis: an object of size 2 on a bone of size 0.5 stores 4, and on a bone of size 0
    // stores 2.
    _initialScaleOffset =
        own.LossyScale() / glm::mix(boneScale, Vector3(1), glm::equal(boneScale, Vector3(0)));
}

void BoneFollower::RecalculateOffsets() {
    if (bone) CalculateInitialOffsets();
}

void BoneFollower::LateUpdate() {
    if (!bone) return;
    Transform& own = GetTransform();
    if (followPosition)
        own.SetPosition(bone->Position() + bone->Rotation() * _initialPositionOffset);
    if (followRotation) own.SetRotation(bone->Rotation() * _initialRotationOffset);
    if (followScale) own.SetLocalScale(bone->LossyScale() * _initialScaleOffset);
}

} // namespace Game::Scripts
