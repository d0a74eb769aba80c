/*
 * Makes an OpenGL ES context on Mesa's surfaceless platform and binds it without any surface, so
 * drawing has to go to framebuffer objects.
 */
#include "engine/render/gl/offscreen_context.h"

#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine::Gl {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    // If either step fails, no context is made and `_context` stays null, so the one check below
    // covers every failure.
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    if (!_context) throw std::runtime_error("OpenGL ES 3.0 is not available off screen.");
    MakeCurrent();
}

// The display is shared by every context of the process, so it is left initialised.
OffscreenContext::~OffscreenContext() {
    // A context that is still current would outlive its destruction until it is released.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void OffscreenContext::MakeCurrent() const {
    if (eglGetCurrentContext() == _context) return;
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

} // namespace Engine::Gl
