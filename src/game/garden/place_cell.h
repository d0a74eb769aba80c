#pragma once

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts::InteractionObjects {

/// One plot of the garden.
class PlaceCell : public Component {
public:
    CLASS_FIELDS(PlaceCell, Component);

    void ShowVisual() {}
    void HideVisual() {}
};

} // namespace Game::Scripts::InteractionObjects
