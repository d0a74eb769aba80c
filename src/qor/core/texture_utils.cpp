/*
 * Turns picture files into textures and sprites, and keeps an icon cache on disk by alias.
 * `TryLoadSprite` builds on `TryLoad`, which builds on `Create` and turns its exceptions into a
 * plain false. An icon without a storage path is neither saved nor loaded.
 */
#include "qor/core/texture_utils.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "qor/core/catched_exception.h"
#include "qor/store/const_settings.h"

namespace Qor {

std::shared_ptr<Texture> Texture2DUtils::Create(std::string_view data, TextureFormat format) {
    const Texture decoded = Texture::Decode(data);
    auto texture = std::make_shared<Texture>(decoded.Width(), decoded.Height(), format);
    texture->Paste(decoded, 0, 0);
    texture->filter = TextureFilter::Trilinear;
    return texture;
}

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<Texture>& texture) {
    // The assignment comes last, so a failed read or decode leaves the caller's old texture in
    // place.
    return IsFile(path) && Utils::Try("Read texture", [&] { texture = Create(ReadFile(path)); });
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, Ref<Sprite>& sprite) {
    if (!IsFile(path)) return false;
    if (std::shared_ptr<Texture> texture; TryLoad(path, texture)) {
        sprite = Sprite::Create(std::move(texture), {0.5f, 0.5f});
        return true;
    }
    Log::Error("Can't read content at {}", path);
    // Without this, the same bad file would fail again on later loads. The removal can itself
    // throw, hence the `Try`.
    Utils::Try("Delete corrupted cache", [&] { std::filesystem::remove(path); });
    return false;
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const Texture& icon) {
    if (const auto path = ConstSettings::GetStorageIconPath(alias)) {
        Utils::Try("Save Icon.", [&] { WriteFile(*path, EncodeToPNG(icon)); });
    }
}

bool Texture2DUtils::TryLoadIconFor(std::string_view alias, Ref<Sprite>& sprite) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    return path && TryLoadSprite(*path, sprite);
}

} // namespace Qor
