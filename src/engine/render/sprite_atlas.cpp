#include "engine/render/sprite_atlas.h"

#include <cstring>

namespace Engine {
namespace {

/// With their margins, five of the largest pictures fill a row. Larger ones would waste more room
/// than the saved draw calls are worth.
constexpr int pageSize = 1040, largestPacked = 192;
/// Pictures sit on a grid of this size, inside a margin of it, so that they stay apart in the mip
/// maps down to an eighth of their size.
constexpr int margin = 8;

int Padded(int length) {
    return (length + margin - 1) / margin * margin + 2 * margin;
}

/// The margin repeats the picture's edge, as sampling a texture of its own would.
void PasteWithMargin(Texture& page, const Texture& picture, int left, int bottom) {
    constexpr int bytes = sizeof(Color32);
    const int width = picture.Width(), paddedWidth = Padded(width);
    for (int y = 0; y < Padded(picture.Height()); ++y) {
        const int row = std::clamp(y - margin, 0, picture.Height() - 1);
        const std::uint8_t* from = &picture.Pixels()[row * width * bytes];
        std::uint8_t* to = &page.EditPixels()[((bottom + y) * pageSize + left) * bytes];
        for (int x = 0; x < paddedWidth; ++x) {
            std::memcpy(to + x * bytes, from + std::clamp(x - margin, 0, width - 1) * bytes, bytes);
        }
    }
}

} // namespace

std::optional<SpriteAtlas::Place> SpriteAtlas::Add(const Texture& picture, Texture::Remake remake) {
    if (std::max(picture.Width(), picture.Height()) > largestPacked) return std::nullopt;
    if (picture.Format() != TextureFormat::Rgba32) return std::nullopt;

    Shelf& shelf = ShelfFor(Padded(picture.Width()), Padded(picture.Height()));
    const int x = shelf.usedWidth;
    shelf.usedWidth += Padded(picture.Width());
    // Pasting first remakes a released page from the pictures that were on it before.
    const Page& page = _pages[shelf.page];
    PasteWithMargin(*page.texture, picture, x, shelf.y);
    page.pictures->push_back({std::move(remake), x, shelf.y});
    return Place{page.texture,
                 {float(x + margin), float(shelf.y + margin), picture.Size().x, picture.Size().y}};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(int width, int height) {
    const auto fitting = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
        const bool isSnug = height <= shelf.height && height * 2 > shelf.height;
        return isSnug && shelf.usedWidth + width <= pageSize;
    });
    if (fitting != _shelves.end()) return *fitting;

    const int top = _shelves.empty() ? pageSize : _shelves.back().y + _shelves.back().height;
    if (top + height <= pageSize) {
        return _shelves.emplace_back(Shelf{_shelves.back().page, top, height});
    }
    AddPage();
    return _shelves.emplace_back(Shelf{_pages.size() - 1, 0, height});
}

void SpriteAtlas::AddPage() {
    auto pictures = std::make_shared<std::vector<Placed>>();
    auto texture = std::make_shared<Texture>(pageSize, pageSize);
    texture->filter = TextureFilter::Mipmapped;
    texture->SetRemake([pictures] {
        Texture page(pageSize, pageSize);
        for (const auto& [picture, left, bottom] : *pictures)
            PasteWithMargin(page, picture(), left, bottom);
        return page;
    });
    _pages.push_back({std::move(texture), std::move(pictures)});
}

} // namespace Engine
