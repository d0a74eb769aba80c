#pragma once

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts::Sounds {

/// Gives the frame's calls to things that are not components.
class FrameSignals : public Component {
public:
    CLASS_FIELDS(FrameSignals, Component);

    /// Made on first use, on an object that outlasts scene loads.
    static FrameSignals& Instance();

    Event<> OnUpdate;
    Event<> OnStart;
    Event<> OnAwake;

private:
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }
};

} // namespace Game::Scripts::Sounds
