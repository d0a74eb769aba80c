/*
 * Keeps each target's pose as an offset from its rest pose. Showing a state clears the offsets,
 * samples the clip into them, mixes in the remembered pose during a blend, and writes the result
 * to the objects.
 */
#include "engine/animation/rig.h"

namespace Engine {

Rig::Rig(Transform& root, const AnimatorController& controller) {
    for (const AnimatorController::Target& target : controller.Targets()) {
        // A target without a name is the root itself.
        Bone bone{&target, target.name.empty() ? root : root.FindByName(target.name)};
        if (const Transform* found = bone.transform.Get()) {
            bone.rest = {found->LocalPosition(), found->LocalRotation(), found->LocalScale()};
        }
        // Added even when no object was found, because `trackTargets` counts on bones and targets
        // having the same indices.
        _bones.push_back(bone);
    }
}

void Rig::BeginBlend() {
    // `Blend` leaves its mix in `offset`, so a blend that interrupts another starts from the pose
    // on show.
    for (Bone& bone : _bones) bone.blendStart = bone.offset;
}

void Rig::Show(const AnimatorController::State& state, float time, float weight) {
    for (Bone& bone : _bones) bone.offset = {};
    for (size_t i = 0; i < state.trackTargets.size(); ++i) {
        Bone& bone = _bones[state.trackTargets[i]];
        if (bone.transform) state.clip->tracks[i].Sample(time, bone.offset);
    }
    for (Bone& bone : _bones) {
        if (weight < 1) bone.Blend(weight);
        bone.Apply();
    }
}

void Rig::Bone::Blend(float weight) {
    offset = {Lerp(blendStart.position, offset.position, weight),
              Slerp(blendStart.rotation, offset.rotation, weight),
              Lerp(blendStart.scale, offset.scale, weight)};
}

void Rig::Bone::Apply() const {
    Transform* object = transform.Get();
    if (!object) return;
    if (target->moves) object->SetLocalPosition(rest.position + offset.position);
    if (target->turns) object->SetLocalRotation(rest.rotation * offset.rotation);
    if (target->scales) object->SetLocalScale(rest.scale * offset.scale);
}

} // namespace Engine
