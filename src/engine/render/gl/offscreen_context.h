#pragma once

namespace Engine::Gl {

/// An OpenGL ES 3.0 context that needs no display. It is current on the thread that made it.
class OffscreenContext {
public:
    /// Throws, with one line for the user, when the machine has no such graphics.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent() const;

private:
    void* _display;
    void* _context = nullptr;
};

} // namespace Engine::Gl
