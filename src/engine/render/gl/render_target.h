#pragma once

#include "engine/render/gl/gl_objects.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// The picture being drawn. The world goes into a multisampled buffer; overlays, whose edges are
/// smooth already, go onto its cheaper resolved copy.
class RenderTarget {
public:
    /// Throws when the graphics card cannot hold a picture of this size.
    RenderTarget(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const {
        return width == _width && height == _height && samples == _samples;
    }

    void BeginWorld(Color background);
    void BeginOverlays();
    /// Copies the finished picture to the context's own framebuffer.
    void CopyToWindow();
    Texture ReadPixels();

private:
    bool IsMultisampled() const { return _samples > 1; }
    void Attach(GLenum point, const Renderbuffer& buffer, GLenum format, int samples);
    void Copy(GLuint from, GLuint to);

    int _width, _height, _samples;
    Framebuffer _world, _resolved;
    Renderbuffer _worldColor, _depth, _resolvedColor;
};

} // namespace Engine::Gl
