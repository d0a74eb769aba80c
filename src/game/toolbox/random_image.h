#pragma once

#include <stdexcept>
#include <vector>

#include "engine/ui/image.h"
#include "game/namespaces.h"
#include "qor/core/random_utils.h"

namespace Game::Scripts::Additional {

/// Gives an image one of several sprites, by chance. It is an error to list none.
class RandomImage final : public Component {
public:
    CLASS_FIELDS(RandomImage, Component, image, sprites);

private:
    void Start() override {
        if (sprites.empty())
            throw std::logic_error("The RandomImage '" + Name() + "' has no sprites.");
        image->SetSprite(Utils::GetRandomElement(sprites));
    }

    Ref<Image> image;
    std::vector<Ref<Sprite>> sprites;
};

} // namespace Game::Scripts::Additional
