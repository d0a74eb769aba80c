#pragma once

#include <cstdint>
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
class Texture {
public:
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

    std::span<const std::uint8_t> Pixels() const { return _pixels; }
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

    /// Grows with every change of the pixels.
    unsigned Revision() const { return _revision; }

    TextureFilter filter = TextureFilter::Bilinear;
    bool repeats = false; ///< Whether uv outside 0..1 wraps round, or else is held at the edge.

private:
    std::size_t Offset(int x, int y) const;

    int _width, _height;
    TextureFormat _format;
    std::vector<std::uint8_t> _pixels;
    unsigned _revision = 0;
};

} // namespace Engine
