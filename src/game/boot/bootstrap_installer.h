#pragma once

#include "engine/core/fields.h"
#include "engine/inject/installer.h"
#include "engine/inject/roles.h"
#include "game/boot/coroutine_runner.h"

namespace Game::Scripts::Infrastructure::Installers {

/// The game's composition root: it binds every service, starts the state chain, runs the
/// services' routines, and saves when the game is paused or quits.
class BootstrapInstaller final : public Installer, public ICoroutineRunner, public IInitializable {
public:
    CLASS_FIELDS(BootstrapInstaller, Installer);

    void Initialize() override;

    Coroutine StartCoroutine(Routine routine) override;
    void StopCoroutine(const Coroutine& coroutine) override { coroutine.Stop(); }

private:
    void InstallBindings() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace Game::Scripts::Infrastructure::Installers
