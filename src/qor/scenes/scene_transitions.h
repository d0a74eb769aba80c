#pragma once

#include "engine/async/async_operation.h"
#include "qor/scenes/transition_handler.h"

namespace Qor::SceneManagement {

/// What the two transitions that really change the scene have in common.
class SceneTransitionHandler : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

    TransitionHandler& AllowSceneActivation(bool allow = true) override;

protected:
    /// Waits for the loadables, loads the target and completes. The load's own progress is
    /// reported as `progress * scale + offset`.
    Routine LoadTarget(float scale, float offset);

private:
    void Complete() override;
    /// Falls back on the settings' first scene. False when that is missing too.
    bool BeginLoad();

    AsyncOperation _operation;
};

/// The ordinary switch from one scene to the next.
class TransitionHandlerMain final : public SceneTransitionHandler {
public:
    using SceneTransitionHandler::SceneTransitionHandler;

private:
    void PrepareTransition() override;
    Routine LoadAction() override;
    void ChangeScene();
};

/// A switch that unloads the old scene first, so that the two are never in memory together.
class TransitionViaEmpty final : public SceneTransitionHandler {
public:
    TransitionViaEmpty(std::string scene, FadeType fade_type);

private:
    void PrepareTransition() override;
    Routine LoadAction() override;
    void SceneFaded();
    Routine LoadEmptyScene(std::string current_scene);
};

} // namespace Qor::SceneManagement
