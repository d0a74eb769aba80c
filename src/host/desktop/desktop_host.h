#pragma once

#include <chrono>
#include <memory>

#include "host/desktop/desktop_shell.h"
#include "host/desktop/system_clock.h"
#include "host/desktop/window.h"
#include "host/run.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Engine {
class Renderer;
}

namespace Host {

/// Runs the application in a window, on real input, sound and time. Destroying it is the quit.
class DesktopHost {
public:
    /// Throws, with one line that says why, when there is no display, OpenGL ES or data folder.
    DesktopHost(const Options& options, const RegisterModules& registerModules);
    ~DesktopHost();

    /// Takes the events that have come, then runs and shows a frame. While the window is minimised
    /// it waits briefly for events instead: as on a phone, a paused application gets no frames.
    void RunFrame();
    bool ShouldQuit() const { return _run.ShouldQuit(); }

private:
    using SteadyClock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void Pause();
    void Advance(bool draw);

    Window _window;
    SystemClock _clock;
    DesktopShell _shell;
    Run _run;
    std::unique_ptr<Engine::Renderer> _renderer;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
};

} // namespace Host
