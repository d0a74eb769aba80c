#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"

namespace Engine {

/// Packs small pictures into shared pages, so that they can be drawn with one call. A page can be
/// made again from its pictures' own remakes, so main memory need not keep it once it is uploaded.
class SpriteAtlas {
public:
    struct Place {
        std::shared_ptr<const Texture> page;
        Rect pixels;
    };

    /// Copies the picture into a page; nothing when it is too large to be worth it. `remake` gives
    /// the same picture again.
    std::optional<Place> Add(const Texture& picture, Texture::Remake remake);

private:
    /// A picture on a page, by its lower left corner with the margin.
    struct Placed {
        Texture::Remake picture;
        int left, bottom;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        /// Shared with the texture's remake, which repaints them all.
        std::shared_ptr<std::vector<Placed>> pictures;
    };
    /// A row of a page, filled from the left.
    struct Shelf {
        std::size_t page;
        int y, height, usedWidth = 0;
    };

    Shelf& ShelfFor(int width, int height);
    void AddPage();

    std::vector<Page> _pages;
    std::vector<Shelf> _shelves;
};

} // namespace Engine
