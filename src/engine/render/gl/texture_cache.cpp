#include "engine/render/gl/texture_cache.h"

namespace Engine::Gl {
namespace {

/// Goes a band of rows at a time, so that a large picture needs no second copy.
void UploadPremultiplied(const Texture& texture) {
    constexpr int bandRows = 32;
    const int width = texture.Width(), height = texture.Height();
    std::vector<std::uint8_t> band;
    for (int y = 0; y < height; y += bandRows) {
        const int rows = std::min(bandRows, height - y);
        const auto source = texture.Pixels().subspan(std::size_t(y) * width * 4, rows * width * 4);
        band.assign(source.begin(), source.end());
        for (std::uint8_t *pixel = band.data(), *end = pixel + band.size(); pixel < end;
             pixel += 4) {
            if (pixel[3] == 255) continue;
            for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
}

GLint MinifyingFilter(TextureFilter filter) {
    if (filter == TextureFilter::Bilinear) return GL_LINEAR;
    return filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

void UploadToBound(const Texture& texture) {
    // The filter comes first: it tells the driver whether to make room for mip maps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(texture.filter));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.Format() == TextureFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, texture.Pixels().data());
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        UploadPremultiplied(texture);
    }
    if (texture.filter != TextureFilter::Bilinear) glGenerateMipmap(GL_TEXTURE_2D);

    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

} // namespace

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture) {
    Upload& upload = _uploads[texture];
    glBindTexture(GL_TEXTURE_2D, upload.name);
    if (upload.revision == texture->Revision()) return;
    UploadToBound(*texture);
    upload.revision = texture->Revision();
    // The driver keeps a copy of its own, so one that can be made again need not stay here too.
    texture->ReleasePixels();
}

} // namespace Engine::Gl
