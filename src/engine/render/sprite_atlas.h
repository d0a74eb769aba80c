#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"

namespace Engine {

/// Packs small pictures into shared pages, so that they can be drawn with one call.
class SpriteAtlas {
public:
    struct Place {
        std::shared_ptr<const Texture> page;
        Rect pixels;
    };

    /// Copies the picture into a page; nothing when it is too large to be worth it.
    std::optional<Place> Add(const Texture& picture);

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        std::shared_ptr<Texture> page;
        int y, height, usedWidth = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Shelf> _shelves;
};

} // namespace Engine
