#pragma once

#include <memory>

#include "engine/input/input_state.h"
#include "host/headless/frame_clock.h"
#include "host/headless/recording_shell.h"
#include "host/run.h"

namespace Engine {
class OffscreenRenderer;
class Texture;
} // namespace Engine

namespace Host {

/// Runs the application with no display, on scripted input and time: the same options and the same
/// calls give the same run. It needs OpenGL only once it draws. Destroying it is the quit.
class HeadlessHost {
public:
    static constexpr double FrameSeconds = 1.0 / FrameClock::FramesPerSecond;
    /// What the clock shows at the start unless the options say otherwise: 2027-01-15 08:00 UTC.
    static constexpr int64_t DefaultNow = 1'800'000'000;

    /// Throws when the data folder cannot be had.
    HeadlessHost(const Options& options, const RegisterModules& registerModules);
    ~HeadlessHost();

    /// Runs one frame of `FrameSeconds`, in game and wall time alike. Web requests under way end
    /// first, however long that really takes.
    void Step(bool draw = false);
    /// A picture of things as they stand. No time passes.
    Engine::Texture Capture();

    /// Input takes effect with the next frame. A key that goes down also types its character.
    void SetKey(Engine::Key key, bool isDown);
    void SetPointer(int id, Engine::PointerAction action, Engine::Vector2 position);

    /// Sends the application to the background, or brings it back. Frames can still be run.
    void SetPaused(bool isPaused);
    bool ShouldQuit() const { return _run.ShouldQuit(); }

    FrameClock& WallClock() { return _clock; }
    /// The links that the application has asked to open; none is really opened.
    const std::vector<std::string>& OpenedLinks() const { return _shell.Links(); }

private:
    Engine::OffscreenRenderer& Renderer();

    FrameClock _clock;
    RecordingShell _shell;
    Run _run;
    std::unique_ptr<Engine::OffscreenRenderer> _renderer;
};

} // namespace Host
