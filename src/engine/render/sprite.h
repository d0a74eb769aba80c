#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A picture for UI, particles and lines. It is loaded from a PNG or JPEG file; a JSON file of the
/// same name beside it may set "pivot", "border" and "pixelsPerUnit". Small ones share textures.
/// Loading reads only its size: the pixels are decoded when they are first asked for.
class Sprite final : public Asset {
public:
    static constexpr std::string_view extensions[] = {".png", ".jpg"};
    static std::unique_ptr<Sprite> LoadFile(const std::filesystem::path& file);

    /// A sprite that covers the whole texture and lives for the rest of the run.
    static Ref<Sprite> Create(std::shared_ptr<const Texture> texture, Vector2 pivot = {0.5f, 0.5f});
    explicit Sprite(std::shared_ptr<const Texture> texture, Vector2 pivot = {0.5f, 0.5f});

    /// The texture that holds it, and the part of it that it covers, from 0 to 1.
    const std::shared_ptr<const Texture>& GetTexture() const;
    Rect Uv() const;
    /// A repeating texture of this picture alone, made when it is first asked for.
    const std::shared_ptr<const Texture>& TilingTexture() const;

    /// In pixels.
    Vector2 Size() const { return _pixels.Size(); }
    /// From 0 to 1 across the picture.
    Vector2 Pivot() const { return _layout.pivot; }
    /// The pixels that slicing does not stretch: left, bottom, right, top.
    Vector4 Border() const { return _layout.border; }
    float PixelsPerUnit() const { return _layout.pixelsPerUnit; }

    /// For the frame loop. Drops the pixels of the large pictures that nothing has shown for a
    /// while, such as a title screen's.
    static void ReleaseUnused();

private:
    struct Layout {
        Vector2 pivot{0.5f, 0.5f};
        Vector4 border;
        float pixelsPerUnit = 100;
        RECORD_FIELDS(pivot, border, pixelsPerUnit);
    };

    Sprite(std::filesystem::path file, Vector2 size);

    void ReadLayout(const std::filesystem::path& file);

    std::filesystem::path _file;
    mutable std::shared_ptr<const Texture> _texture, _tilingTexture;
    mutable Rect _pixels; ///< Within `_texture`.
    Layout _layout;
};

} // namespace Engine
