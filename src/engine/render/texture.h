#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace Engine {

enum class TextureFormat {
    Rgba32, ///< sRGB with straight alpha.
    Alpha8, ///< One channel, such as a distance field.
};

enum class TextureFilter {
    Bilinear,  ///< No mip maps.
    Mipmapped, ///< Bilinear on the nearest mip map.
    Trilinear,
};

/// A picture in main memory. Rows run from the bottom up, so uv (0, 0) is the lower left corner.
/// It needs no graphics context: the renderer uploads it when it is first drawn and again after it
/// has changed. Whatever is drawn is shared through `std::shared_ptr`.
///
/// A picture that can be made again, such as one decoded from a file, may let its pixels go once
/// the graphics card has them: whatever reads them next, from the main thread, makes them anew.
class Texture {
public:
    /// Gives the same picture again: of the same size and format, and of the same pixels.
    using Remake = std::function<Texture()>;

    static constexpr int maxSize = 8192;

    /// A transparent picture. Throws when a side is not within 1..maxSize.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba32);

    /// Reads the bytes of a PNG or JPEG file. Throws, giving the reason, for anything else.
    static Texture Decode(std::string_view bytes);
    /// The size that `Decode` would give, from the header alone. Throws as it does.
    static Vector2 SizeOfEncoded(std::string_view bytes);
    std::string EncodeToPng() const;
    std::string EncodeToJpg(int quality = 75) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    TextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == TextureFormat::Rgba32 ? 4 : 1; }

    std::span<const std::uint8_t> Pixels() const { return Held(); }
    /// The pixels for writing; ask again for each edit, as asking is what marks them changed.
    std::span<std::uint8_t> EditPixels();
    /// Points outside the picture read as the nearest edge; one channel reads as white's alpha.
    Color32 GetPixel(int x, int y) const;
    /// Does nothing outside the picture.
    void SetPixel(int x, int y, Color32 color);
    /// Copies `source` with its lower left corner at (x, y); what falls outside is left out.
    void Paste(const Texture& source, int x, int y);
    /// A copy made `factor` times smaller, each pixel the mean of those it covers.
    Texture Shrunk(int factor) const;

    /// Grows with every change of the pixels, but not when they are dropped and made again.
    unsigned Revision() const { return _revision; }

    /// Lets `ReleasePixels` drop the pixels. `remake` must own or copy all that it needs.
    void SetRemake(Remake remake) { _remake = std::move(remake); }
    /// Frees the pixels if they can be made again, and does nothing otherwise.
    void ReleasePixels() const;
    bool HoldsPixels() const { return !_pixels.empty(); }

    TextureFilter filter = TextureFilter::Bilinear;
    bool repeats = false; ///< Whether uv outside 0..1 wraps round, or else is held at the edge.

private:
    std::size_t Offset(int x, int y) const;
    /// The pixels, made again first if they were released.
    std::vector<std::uint8_t>& Held() const;

    int _width, _height;
    TextureFormat _format;
    mutable std::vector<std::uint8_t> _pixels; ///< Empty only while released.
    unsigned _revision = 0;
    Remake _remake;
};

} // namespace Engine
