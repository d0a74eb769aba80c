#include "engine/render/sprite.h"

#include "engine/core/files.h"
#include "engine/core/statics.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/resources.h"

namespace Engine {

std::unique_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file) {
    auto picture = std::make_shared<Texture>(Texture::Decode(ReadFile(file)));
    picture->filter = TextureFilter::Mipmapped;
    auto sprite = std::make_unique<Sprite>(picture);
    sprite->ReadLayout(std::filesystem::path(file).replace_extension(".json"));
    if (const auto place = Static<SpriteAtlas>().Add(*picture)) {
        sprite->_texture = place->page;
        sprite->_pixels = place->pixels;
    }
    return sprite;
}

Ref<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Vector2 pivot) {
    return Resources::Create<Sprite>(std::move(texture), pivot);
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Vector2 pivot)
    : _texture(std::move(texture)), _layout{pivot} {
    if (!_texture) throw std::invalid_argument("A sprite needs a texture.");
    _pixels = {0, 0, _texture->Size().x, _texture->Size().y};
}

Rect Sprite::Uv() const {
    const Vector2 min = _pixels.Min() / _texture->Size(), size = Size() / _texture->Size();
    return {min.x, min.y, size.x, size.y};
}

const std::shared_ptr<const Texture>& Sprite::TilingTexture() const {
    if (!_tilingTexture) {
        auto alone = std::make_shared<Texture>(_pixels.width, _pixels.height);
        alone->Paste(*_texture, -_pixels.x, -_pixels.y);
        alone->filter = TextureFilter::Mipmapped;
        alone->repeats = true;
        _tilingTexture = std::move(alone);
    }
    return _tilingTexture;
}

void Sprite::ReadLayout(const std::filesystem::path& file) {
    if (!IsFile(file)) return;
    Within(file.filename().string(), [&] {
        _layout = FromJson<Layout>(Json::Parse(ReadFile(file)), {.rejectsUnknown = true});
        if (_layout.pixelsPerUnit <= 0) throw JsonError("must be above 0").Within("pixelsPerUnit");
        const Vector4 border = _layout.border;
        if (std::min({border.x, border.y, border.z, border.w}) < 0 ||
            border.x + border.z > Size().x || border.y + border.w > Size().y) {
            throw JsonError("does not fit the picture").Within("border");
        }
    });
}

} // namespace Engine
