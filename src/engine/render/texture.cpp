/*
 * Keeps pictures in main memory and converts them from and to PNG and JPEG through stb. Reads and
 * writes from outside reach the pixels through Held, which runs the remake if they have been
 * released; writes go through EditPixels, which also raises the revision. Rows are stored bottom
 * up while files run top down, so both decoding and encoding flip them.
 */
#include "engine/render/texture.h"

#include <climits>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

// The upper limit also keeps byte counts within an int: 8192 x 8192 pixels of 4 bytes are
// 268,435,456 bytes.
void RequireSize(int width, int height) {
    if (std::min(width, height) >= 1 && std::max(width, height) <= Texture::maxSize) return;
    throw std::runtime_error(fmt::format("a picture of {}x{} pixels is not within 1 to {} a side",
                                         width, height, Texture::maxSize));
}

/// Files keep the top row first.
void CopyFlipped(const std::uint8_t* from, std::uint8_t* to, std::size_t rowBytes, int rows) {
    // Of three rows, row 0 is copied from row 2. The two buffers must not overlap.
    for (int row = 0; row < rows; ++row) {
        std::memcpy(to + row * rowBytes, from + (rows - 1 - row) * rowBytes, rowBytes);
    }
}

std::vector<std::uint8_t> TopRowFirst(const Texture& texture) {
    std::vector<std::uint8_t> pixels(texture.Pixels().size());
    CopyFlipped(texture.Pixels().data(), pixels.data(), texture.Width() * texture.BytesPerPixel(),
                texture.Height());
    return pixels;
}

// The stb writers may call this several times for one picture, so it appends each piece to the
// string passed as context.
void AppendTo(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format) {
    RequireSize(width, height);
    // The offset of the row just past the top is the size of the whole picture, 48 bytes for 4x3
    // in Rgba32. The new bytes are zero, hence transparent.
    _pixels.resize(Offset(0, height));
}

Vector2 Texture::SizeOfEncoded(std::string_view bytes) {
    // The library knows more formats, but only these two are trusted with downloaded files.
    const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    // stb takes the length as an int, so longer input is refused before the casts.
    if (!known || bytes.size() > INT_MAX) throw std::runtime_error("not a PNG or JPEG picture");

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0, height = 0;
    if (!stbi_info_from_memory(data, int(bytes.size()), &width, &height, nullptr)) {
        throw std::runtime_error("the picture's header is damaged");
    }
    RequireSize(width, height);
    return {width, height};
}

Texture Texture::Decode(std::string_view bytes) {
    // Checks the signature and the limits from the header first, before stb allocates room for the
    // pixels.
    const glm::ivec2 size = SizeOfEncoded(bytes);
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = size.x, height = size.y;
    // The last argument asks for four channels whatever the file has, which matches Rgba32. The
    // pointer frees the buffer even if something below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, int(bytes.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("the picture is damaged");

    Texture texture(width, height);
    CopyFlipped(pixels.get(), texture._pixels.data(), width * 4, height);
    return texture;
}

std::string Texture::EncodeToPng() const {
    std::string bytes;
    // The closing 0 is the row stride, which stb takes to mean tightly packed rows.
    stbi_write_png_to_func(AppendTo, &bytes, _width, _height, BytesPerPixel(),
                           TopRowFirst(*this).data(), 0);
    return bytes;
}

std::string Texture::EncodeToJpg(int quality) const {
    std::string bytes;
    stbi_write_jpg_to_func(AppendTo, &bytes, _width, _height, BytesPerPixel(),
                           TopRowFirst(*this).data(), quality);
    return bytes;
}

std::span<std::uint8_t> Texture::EditPixels() {
    ++_revision;
    return Held();
}

void Texture::ReleasePixels() const {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // Edits survive a release only if the remake repeats them.
    if (_remake) std::vector<std::uint8_t>().swap(_pixels);
}

std::vector<std::uint8_t>& Texture::Held() const {
    if (!_pixels.empty()) return _pixels;
    // Pixels are empty only after ReleasePixels, which needs a remake, so there is one to call
    // here. The revision stays as it is, because the content is meant to be the same.
    Texture again = _remake();
    if (again.Size() != Size() || again._format != _format)
        throw std::logic_error("a texture was made again in another shape");
    _pixels = std::move(again.Held());
    return _pixels;
}

Color32 Texture::GetPixel(int x, int y) const {
    const std::uint8_t* pixel =
        &Held()[Offset(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1))];
    if (_format == TextureFormat::Alpha8) return {.a = pixel[0]};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* pixel = &EditPixels()[Offset(x, y)];
    if (_format == TextureFormat::Alpha8) {
        *pixel = color.a;
    } else {
        // Relies on Color32 having the byte layout of an Rgba32 pixel.
        std::memcpy(pixel, &color, sizeof color);
    }
}

void Texture::Paste(const Texture& source, int x, int y) {
    // Only the rows that land inside are visited. A source 10 high pasted at y = -3 into a picture
    // 5 high gives rows 3 to 7, which land on 0 to 4.
    for (int row = std::max(0, -y); row < std::min(source._height, _height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source._width, _width - x); ++column) {
            SetPixel(x + column, y + row, source.GetPixel(column, row));
        }
    }
}

Texture Texture::Shrunk(int factor) const {
    // Keeps the divisions below from dividing by zero and leaves at least one pixel a side.
    // Leftover edges are dropped: 10x7 shrunk by 3 becomes 3x2.
    factor = std::clamp(factor, 1, std::min(_width, _height));
    Texture small(_width / factor, _height / factor, _format);
    for (int y = 0; y < small._height; ++y) {
        for (int x = 0; x < small._width; ++x) {
            // Weighted by alpha, so that the colour of unseen pixels does not fringe the edges.
            Vector4 sum;
            for (int i = 0; i < factor * factor; ++i) {
                // One counter walks the square block: with a factor of 3, i = 5 is column 2 of row
                // 1.
                const Color c = ToColor(GetPixel(x * factor + i % factor, y * factor + i / factor));
                sum += Vector4(c.r, c.g, c.b, 1) * c.a;
            }
            // A wholly transparent block would divide by zero; its pixel stays transparent as
            // constructed.
            if (sum.a == 0) continue;
            const Vector4 mean = sum / sum.a;
            // One opaque red pixel among three clear ones, at factor 2, gives pure red with alpha
            // 1 / 4.
            small.SetPixel(x, y, ToColor32({mean.r, mean.g, mean.b, sum.a / (factor * factor)}));
        }
    }
    return small;
}

std::size_t Texture::Offset(int x, int y) const {
    return (std::size_t(y) * _width + x) * BytesPerPixel();
}

} // namespace Engine
