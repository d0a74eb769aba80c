/*
 * Runs the game on a headless host whose data lies in a temporary folder: a start builds the host,
 * and only then are there frames to step.
 */
#include "fuzz/sandbox.h"

#include "app/register.h"
#include "engine/device/screen.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "engine/render/frame_contents.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_manager.h"
#include "game/boot/states.h"
#include "support/project_folder.h"

namespace Fuzz {
namespace {

using namespace Game::Scripts;

bool IsInGarden() {
    // The scene's name is checked first, so the state machine is not resolved while another scene
    // is active.
    return SceneManager::GetActiveScene().Name() == "GameScene" &&
           Installer::GetContainer().Resolve<GameStateMachine>().IsIn<GameLoopState>();
}

} // namespace

void Sandbox::Start(std::string firstScene) {
    const Host::Options options{
        .dataFolder = _folder / "data",
        .assetFolders = {_folder / "assets", Testing::ProjectFolder() / "assets"},
        .firstScene = std::move(firstScene),
        .logsToStandardError = std::getenv("TEST_LOG") != nullptr,
    };
    _host = std::make_unique<Host::HeadlessHost>(options, App::RegisterModules);
}

void Sandbox::StartInGarden() {
    Start(Host::Options().firstScene);
    for (int frame = 0; !IsInGarden(); ++frame) {
        // The limit counts frames and not the clock on the wall: sixty seconds' worth, however
        // fast the host steps.
        if (frame > 60 * Host::FrameClock::FramesPerSecond)
            throw std::logic_error("The game does not reach the garden.");
        _host->Step();
    }
}

void Sandbox::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _host->Step();
}

void Sandbox::CollectFrame() {
    FrameContents contents;
    Rendering::Collect(contents, Screen::Size());
}

} // namespace Fuzz
