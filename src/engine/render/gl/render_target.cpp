/*
 * Holds the buffers of a picture and moves it from drawing to the window or to memory. A frame
 * runs from `BeginWorld` through `BeginOverlays`, which resolves the samples, to `CopyToWindow` or
 * `ReadPixels`, which both read the resolved copy. Without multisampling the world is drawn
 * straight into that copy.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Engine::Gl {
namespace {

void Unpremultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        // At alpha 128, a channel of 64 becomes 127. A channel above its alpha, such as 130, would
        // give 258 and is held at 255.
        for (std::uint8_t& channel : pixels.subspan(i, 3)) {
            channel = std::min(255, channel * 255 / alpha);
        }
    }
}

} // namespace

RenderTarget::RenderTarget(int width, int height, int samples)
    : _width(width), _height(height), _samples(samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Only the local count is lowered to the card's limit; `_samples` keeps the request, so that
    // `Matches` still recognises it.
    samples = IsMultisampled() ? std::min(samples, most) : 0;

    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    Attach(GL_COLOR_ATTACHMENT0, _resolvedColor, GL_RGBA8, 0);
    if (IsMultisampled()) {
        glBindFramebuffer(GL_FRAMEBUFFER, _world);
        Attach(GL_COLOR_ATTACHMENT0, _worldColor, GL_RGBA8, samples);
    }
    // Depth goes to the framebuffer bound last, the one the world is drawn into, and needs the
    // same sample count as its colour.
    Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw a picture of {}x{}.", width, height));
    }
}

void RenderTarget::BeginWorld(Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, IsMultisampled() ? _world : _resolved);
    glViewport(0, 0, _width, _height);
    // Clearing obeys the depth mask, which blended drawing leaves off.
    glDepthMask(true);
    const float alpha = background.a;
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::BeginOverlays() {
    if (IsMultisampled()) Copy(_world, _resolved);
    // `Copy` may have changed the bindings, so the target of the overlays is bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
}

void RenderTarget::CopyToWindow() {
    Copy(_resolved, 0);
}

Texture RenderTarget::ReadPixels() {
    Texture picture(_width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditPixels().data());
    Unpremultiply(picture.EditPixels());
    return picture;
}

void RenderTarget::Attach(GLenum point, const Renderbuffer& buffer, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
}

void RenderTarget::Copy(GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Resolving samples requires both rectangles to be the same.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace Engine::Gl
