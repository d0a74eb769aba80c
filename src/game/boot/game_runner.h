#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts::Infrastructure::RootComposition {

/// A developer's way to start in a scene other than the saved one.
class GameRunner final : public Component {
public:
    CLASS_FIELDS(GameRunner, Component);

    /// When not empty, start-up loads this scene.
    static std::string& DebugSceneName() { return Static<State>().debugSceneName; }

private:
    struct State {
        std::string debugSceneName;
    };
};

} // namespace Game::Scripts::Infrastructure::RootComposition
