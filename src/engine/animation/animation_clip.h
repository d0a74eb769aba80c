#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A place in a parent's space, or the difference from one.
struct LocalPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

/// How one object moves in a clip, relative to its rest pose. Any of the curves may be empty.
struct AnimationTrack {
    std::string target;
    Curve position;
    Curve rotation; ///< Euler angles.
    Curve scale;

    /// Sets the parts of `offset` that the track has curves for.
    void Sample(float time, LocalPose& offset) const;
};

/// Keyframed motion for the objects of a model. docs/animation.md describes the format.
class AnimationClip : public Asset {
public:
    float length = 1; ///< Seconds.
    bool loop = false;
    std::vector<AnimationTrack> tracks;

protected:
    void Read(const Json& json, const Reader& reader) override;
};

} // namespace Engine
