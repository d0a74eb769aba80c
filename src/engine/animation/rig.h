#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace Engine {

/// The objects of one model that a controller animates, with their rest poses.
class Rig {
public:
    /// Finds the targets on and below `root`, and takes their present poses as their rest.
    Rig(Transform& root, const AnimatorController& controller);

    /// Remembers the present pose as the one that `Show` blends from.
    void BeginBlend();
    /// Poses the model as the state has it at `time`; a `weight` below 1 only goes that part of
    /// the way from the remembered pose.
    void Show(const AnimatorController::State& state, float time, float weight);

private:
    struct Bone {
        const AnimatorController::Target* target;
        Ref<Transform> transform;
        LocalPose rest;
        LocalPose offset;
        LocalPose blendStart;

        void Blend(float weight);
        void Apply() const;
    };

    std::vector<Bone> _bones;
};

} // namespace Engine
