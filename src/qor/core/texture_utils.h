#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "qor/namespaces.h"

namespace Qor {

/// Pictures that come from files at run time, such as downloaded icons.
class Texture2DUtils {
public:
    /// Decodes a PNG or JPEG file's bytes. Throws for anything else.
    static std::shared_ptr<Texture> Create(std::string_view data,
                                           TextureFormat format = TextureFormat::Rgba32);

    static bool TryLoad(const std::string& path, std::shared_ptr<Texture>& texture);
    /// A file that is no picture is deleted.
    static bool TryLoadSprite(const std::string& path, Ref<Sprite>& sprite);

    /// The icon cache, by an application's alias in the store.
    static void CacheLikeIconFor(std::string_view alias, const Texture& icon);
    static bool TryLoadIconFor(std::string_view alias, Ref<Sprite>& sprite);

    static std::string EncodeToPNG(const Texture& texture) { return texture.EncodeToPng(); }
    static std::string EncodeToJPG(const Texture& texture) { return texture.EncodeToJpg(); }
};

} // namespace Qor
