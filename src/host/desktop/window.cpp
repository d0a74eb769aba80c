/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns positions in it into drawable
 * pixels. The class declares Video, window and context in that order, so that SDL starts before
 * the other two and C++ destroys them in reverse. Points become fractions of the window first,
 * then pixels with y pointing up.
 */
#include "host/desktop/window.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/texture.h"

namespace Host {
namespace {

using Engine::Vector2;

constexpr int UsualRefreshRate = 60;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself SDL ends on a driver that shows nothing, and the game would run unseen.
const char* VisibleDrivers() {
    // SDL tries the listed drivers from left to right, so x11 is preferred.
    if (IsSet("WAYLAND_DISPLAY")) return IsSet("DISPLAY") ? "x11,wayland" : "wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// SDL reads the GL attributes as it creates the window, so they come first. Failure returns null,
// which the constructor notices by the missing context.
SDL_Window* CreateWindow(const std::string& title, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The renderer has a depth buffer of its own.

    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Video::Video() {
    // Set before SDL_Init, which picks the driver; a choice already in the environment is kept.
    if (!IsSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
    // Otherwise SDL_Init installs SDL's own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, int width, int height)
    : _window(CreateWindow(title, width, height), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context) Fail("There is no OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const Engine::Texture& icon) {
    const int pitch = icon.Width() * 4;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;

    // A texture's rows run upwards, a surface's downwards.
    auto* row = static_cast<uint8_t*>(surface->pixels);
    // With 32 rows, y runs from 31 to 0 while row goes down the surface by its own pitch, which
    // may exceed width * 4.
    for (int y = icon.Height() - 1; y >= 0; --y, row += surface->pitch) {
        std::copy_n(icon.Pixels().data() + y * pitch, pitch, row);
    }
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::KeepScreenAwake(bool keepAwake) {
    // SDL passes on only a change.
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

// In a drawable of 1280 by 720, (0.5, 0.25) gives (640, 0.75 * 720) = (640, 540).
Vector2 Window::FractionToScreen(Vector2 fraction) const {
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(PixelSize());
}

Vector2 Window::PointToScreen(Vector2 point) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // The half aims at the middle of a point: with 100 points over 200 pixels, x = 0 gives 0.5 /
    // 100 * 200 = 1, the centre of its two pixels.
    return FractionToScreen((point + 0.5f) / Vector2(glm::max(size, 1)));
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // SDL reports 0 for an unknown rate, and a failed query leaves the zeroed mode.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Host
