#pragma once

#include <optional>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/upload_cache.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// Keeps textures on the graphics card, with their colours multiplied by their alpha. Once one is
/// uploaded, main memory keeps its pixels only if they cannot be made again.
class TextureCache {
public:
    /// Uploads the texture first if it is new or has changed.
    void Bind(const std::shared_ptr<const Texture>& texture);
    void DropUnused() { _uploads.DropUnused(); }

private:
    struct Upload {
        TextureName name;
        std::optional<unsigned> revision;
    };

    UploadCache<Texture, Upload> _uploads;
};

} // namespace Engine::Gl
