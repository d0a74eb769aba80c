#pragma once

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Game::Scripts::InteractionObjects {

/// Something that the character takes by walking into it.
class Pickup : public Component {
public:
    CLASS_FIELDS(Pickup, Component);

    virtual void Take() {}
};

} // namespace Game::Scripts::InteractionObjects
