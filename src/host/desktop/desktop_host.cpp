/*
 * Drives the application from a desktop window. Each RunFrame handles the waiting SDL events,
 * passes the window's size on to the screen state, advances the run by the time since the last
 * frame, presents the picture and then limits the pace. Window events pause, resume or refocus the
 * run, and the other events except quit go to the input queue.
 */
#include "host/desktop/desktop_host.h"

#include <random>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/core/files.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "host/desktop/input_events.h"

namespace Host {
namespace {

using namespace Engine;

constexpr const char* IconFile = "Sprites/Title/WindowIcon.png";
constexpr int PausedWaitMilliseconds = 100;

/// The least share of the display's period that a frame takes. It is below 1 so that it only comes
/// into play where vertical sync does not work.
constexpr double ShortestFrame = 0.9;

// Fills in a language and seed that were not given, and replaces the requested size with the
// window's real one in pixels, which can differ on a dense display.
Options CompletedFromMachine(Options options, const Window& window) {
    if (!options.language) options.language = DesktopLanguage();
    if (!options.seed) options.seed = std::random_device()();
    options.width = window.PixelSize().x;
    options.height = window.PixelSize().y;
    return options;
}

// The icon is optional: a file that is missing or cannot be decoded costs only a warning.
void LoadIcon(Window& window) {
    try {
        const std::filesystem::path assets = Application::StreamingAssetsPath();
        window.SetIcon(Texture::Decode(ReadFile(assets / IconFile)));
    } catch (const std::exception& error) {
        Log::Warning("The window goes without its icon, {}: {}", IconFile, error.what());
    }
}

} // namespace

// Members are built in the order of their declaration. The window has to come before the run,
// whose options take their size from it.
DesktopHost::DesktopHost(const Options& options, const RegisterModules& registerModules)
    : _window(Application::ProductName(), options.width, options.height),
      _clock(options.now),
      _run(CompletedFromMachine(options, _window), _clock, _shell, registerModules),
      _renderer(std::make_unique<Renderer>()) {
    Runtime::On(Phase::Draw) += [this] { _renderer->Draw(Screen::Width(), Screen::Height()); };
    LoadIcon(_window);
    Static<AudioOutput>().OpenSpeakers();
}

// Defined here because the header only declares Renderer, and unique_ptr needs the whole type to
// destroy it.
DesktopHost::~DesktopHost() = default;

void DesktopHost::RunFrame() {
    // With a null event SDL only waits and leaves the event in the queue, so the loop below still
    // gets it.
    if (_run.IsPaused()) SDL_WaitEventTimeout(nullptr, PausedWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Asked again because the events just handled may have paused or resumed the run.
    if (_run.IsPaused()) return;

    const glm::ivec2 size = _window.PixelSize();
    Static<ScreenState>().width = size.x;
    Static<ScreenState>().height = size.y;
    _window.KeepScreenAwake(Screen::SleepTimeout() == Screen::NeverSleep);

    Advance(true);
    _window.Present();

    // At 60 Hz this is 0.9 / 60 s, or 15 ms, against a period of about 16.7 ms. It is counted from
    // _lastFrame, which Advance set at the start of this frame, so a slower frame does not sleep.
    const std::chrono::duration<double> shortest(ShortestFrame / _window.RefreshRate());
    std::this_thread::sleep_until(_lastFrame + shortest);
}

void DesktopHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Application::Quit();
    if (event.type == SDL_WINDOWEVENT) return Handle(event.window);
    QueueInput(event, _window);
}

void DesktopHost::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Pause();
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return _run.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _run.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return _run.SetFocused(false);
        default: return;
    }
}

void DesktopHost::Pause() {
    _run.SetPaused(true);
    Advance(false); // One more frame, for what the pause has set off, such as silence.
}

void DesktopHost::Advance(bool draw) {
    const SteadyClock::time_point now = SteadyClock::now();
    // exchange returns the previous time and stores the new one in a single step, so no time is
    // lost between two frames.
    _run.Frame(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count(), draw);
}

} // namespace Host
