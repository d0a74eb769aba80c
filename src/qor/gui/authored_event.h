#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/asset.h"
#include "engine/scene/game_object.h"
#include "qor/namespaces.h"

namespace Qor {

/// An event that a template can answer too, by listing objects to switch on and off.
struct AuthoredEvent {
    std::vector<Ref<GameObject>> activate, deactivate;
    RECORD_FIELDS(activate, deactivate);

    void Invoke() const;

    Event<> listeners;
};

} // namespace Qor
