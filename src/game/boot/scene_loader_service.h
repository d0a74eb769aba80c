#pragma once

#include "engine/core/event.h"
#include "game/boot/game_state_machine.h"
#include "game/facades/scenes.h"
#include "game/progress/progress_service.h"

namespace Game::Scripts::Infrastructure::Service {

/// The game's way to another level: it saves, covers the screen and sets the level up again.
class ISceneLoaderService {
public:
    virtual ~ISceneLoaderService() = default;

    /// Raised before anything of the switch has happened.
    virtual Event<Scenes>& OnSwitchToScene() = 0;
    /// Switches over all runs.
    virtual int GetCountSwitchScene() const = 0;
    virtual void SwitchToScene(Scenes scene) = 0;
    virtual void RestartScene() = 0;
    /// Switches in this run.
    virtual int GetSessionCountSwitchScene() const = 0;
};

class SceneLoaderService final : public Object, public ISceneLoaderService {
public:
    SceneLoaderService(IGameStateMachine& gameStateMachine,
                       IPlayerProgressService& progressService);

    Event<Scenes>& OnSwitchToScene() override { return _onSwitchToScene; }
    int GetCountSwitchScene() const override;
    void SwitchToScene(Scenes scene) override;
    void RestartScene() override;
    int GetSessionCountSwitchScene() const override { return _sessionCountName; }

private:
    IGameStateMachine& _gameStateMachine;
    IPlayerProgressService& _progressService;
    int _sessionCountName = 0;
    Event<Scenes> _onSwitchToScene;
};

} // namespace Game::Scripts::Infrastructure::Service
