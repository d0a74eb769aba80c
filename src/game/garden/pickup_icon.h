#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/namespaces.h"

namespace Game::Scripts::InteractionObjects {

/// The picture of an item, spinning in the world.
class PickupIcon final : public Component {
public:
    static constexpr const char* templatePath = "Prefabs/Other/ItemPickupIcon";

    CLASS_FIELDS(PickupIcon, Component, icon);

    void SetIcon(Ref<Sprite> sprite) { icon->SetSprite(sprite); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> icon;

    Tween _rotationTween;
};

} // namespace Game::Scripts::InteractionObjects
