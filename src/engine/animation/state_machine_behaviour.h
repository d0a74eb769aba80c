#pragma once

#include "engine/scene/asset.h"

namespace Engine {

class Animator;

/// Code attached to a state of an animator controller. One serves every animator that uses the
/// controller, so it keeps no state of its own. Register a subclass with `RegisterAsset`.
class StateMachineBehaviour : public Asset {
public:
    CLASS_FIELDS(StateMachineBehaviour, Asset);

    virtual void OnStateEnter(Animator& animator) = 0;
};

} // namespace Engine
