#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Engine {
class Texture;
}

namespace Host {

/// A resizable window whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    /// The size is in the desktop's points. Throws, with one line that says why, when there is no
    /// display or no OpenGL ES.
    Window(const std::string& title, int width, int height);

    void SetIcon(const Engine::Texture& icon);
    void KeepScreenAwake(bool keepAwake);

    /// In pixels, of which a high-DPI display has several to the point; never below 1 by 1.
    glm::ivec2 PixelSize() const;
    /// From a place in the window, each axis 0 to 1 from the upper left, to a screen point.
    Engine::Vector2 FractionToScreen(Engine::Vector2 fraction) const;
    /// From the desktop's points, measured from the window's upper left, to a screen point.
    Engine::Vector2 PointToScreen(Engine::Vector2 point) const;

    /// How many frames a second the display that holds the window shows.
    int RefreshRate() const;
    /// Shows what has been drawn, in step with the display where the driver can.
    void Present();

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Host
