/*
 * Gives pictures their textures only when somebody asks. A sprite loaded from a file starts with
 * its path, size and layout; the first GetTexture decodes the file, then takes a place in the
 * shared atlas or, if the atlas declines, a texture of its own. Sprites with their own decoded
 * texture are listed in Unpacked, where ReleaseUnused counts idle calls and lets textures go, so
 * that a later GetTexture decodes afresh. Sprites made from a texture have no file and never enter
 * that list.
 */
#include "engine/render/sprite.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

constexpr int idleFramesToRelease = 30;

/// The decoded sprites that have a texture to themselves.
struct Unpacked {
    struct Entry {
        Ref<const Sprite> sprite;
        int idleFrames = 0;
    };

    std::vector<Entry> entries;
};

/// A file that turns out to be damaged gives a transparent picture.
Texture Decode(const std::filesystem::path& file, Vector2 size) {
    try {
        Texture picture = Texture::Decode(ReadFile(file));
        // The sprite's rectangle and border were checked against the size read at loading, and
        // Texture::Held throws if a remake comes back in another size.
        if (picture.Size() != size) throw std::runtime_error("the picture has changed its size");
        return picture;
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", file.string(), error.what());
        return Texture(size.x, size.y);
    }
}

/// Reads the picture from its file again at each call.
Texture::Remake Decoder(const std::filesystem::path& file, Vector2 size) {
    return [file, size] { return Decode(file, size); };
}

/// Pixels that the renderer has uploaded are read again from the file if they are wanted again.
std::shared_ptr<Texture> Releasable(Texture picture, Texture::Remake remake) {
    auto texture = std::make_shared<Texture>(std::move(picture));
    texture->SetRemake(std::move(remake));
    return texture;
}

} // namespace

std::unique_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file) {
    std::unique_ptr<Sprite> sprite(new Sprite(file, Texture::SizeOfEncoded(ReadFile(file))));
    // For "hero.png" this looks for "hero.json" beside it. The size must be known by now, as the
    // border is checked against it.
    sprite->ReadLayout(std::filesystem::path(file).replace_extension(".json"));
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

Sprite::Sprite(std::filesystem::path file, Vector2 size)
    : _file(std::move(file)), _pixels{0, 0, size.x, size.y} {}

const std::shared_ptr<const Texture>& Sprite::GetTexture() const {
    if (_texture) return _texture;
    Texture::Remake remake = Decoder(_file, Size());
    Texture picture = remake();
    // The remake is copied here, not moved, because it is still needed below when the atlas
    // declines.
    if (const auto place = Static<SpriteAtlas>().Add(picture, remake)) {
        _texture = place->page;
        _pixels = place->pixels;
    } else {
        picture.filter = TextureFilter::Mipmapped;
        _texture = Releasable(std::move(picture), std::move(remake));
        Static<Unpacked>().entries.push_back({this});
    }
    return _texture;
}

Rect Sprite::Uv() const {
    // GetTexture has to come first, since it may move _pixels to the sprite's place on a page. A
    // 64 pixel wide picture at x = 8 on a 1040 page gets min.x = 8 / 1040 and a width of 64 /
    // 1040.
    const Vector2 whole = GetTexture()->Size();
    const Vector2 min = _pixels.Min() / whole, size = Size() / whole;
    return {min.x, min.y, size.x, size.y};
}

const std::shared_ptr<const Texture>& Sprite::TilingTexture() const {
    if (!_tilingTexture) {
        const Texture::Remake remake = Decoder(_file, Size());
        // A sprite without a file copies its texture, so that setting the filter and repeat below
        // leaves the shared one unchanged.
        auto alone =
            _file.empty() ? std::make_shared<Texture>(*_texture) : Releasable(remake(), remake);
        alone->filter = TextureFilter::Mipmapped;
        alone->repeats = true;
        _tilingTexture = std::move(alone);
    }
    return _tilingTexture;
}

void Sprite::ReleaseUnused() {
    std::vector<Unpacked::Entry>& entries = Static<Unpacked>().entries;
    for (auto& [sprite, idleFrames] : entries) {
        if (!sprite) continue;
        // The sprite itself holds one reference, so a count above 1 means that someone else holds
        // the texture too. Such a holder sets the count back to 0; otherwise the 30th idle call in
        // a row drops the texture.
        idleFrames = sprite->_texture.use_count() > 1 ? 0 : idleFrames + 1;
        if (idleFrames == idleFramesToRelease) sprite->_texture.reset();
    }
    // Entries whose texture was dropped must go, as the next GetTexture lists the sprite again.
    std::erase_if(entries, [](const auto& each) { return !each.sprite || !each.sprite->_texture; });
}

void Sprite::ReadLayout(const std::filesystem::path& file) {
    if (!IsFile(file)) return;
    Within(file.filename().string(), [&] {
        _layout = FromJson<Layout>(Json::Parse(ReadFile(file)), {.rejectsUnknown = true});
        if (_layout.pixelsPerUnit <= 0) throw JsonError("must be above 0").Within("pixelsPerUnit");
        const Vector4 border = _layout.border;
        // Opposite borders may meet but not overlap: left 60 and right 50 do not fit a picture 100
        // wide.
        if (std::min({border.x, border.y, border.z, border.w}) < 0 ||
            border.x + border.z > Size().x || border.y + border.w > Size().y) {
            throw JsonError("does not fit the picture").Within("border");
        }
    });
}

} // namespace Engine
