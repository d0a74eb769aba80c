#pragma once

#include <span>

#include "engine/core/math.h"
#include "game/windows/ui_id.h"

namespace Game::Scripts::Infrastructure::Service {

/// One device's view of the player's inputs. An id that it does not know is at rest.
class IInputSource {
public:
    virtual ~IInputSource() = default;

    virtual Vector2 GetAxis(UIId id) const = 0;
    virtual bool GetButton(UIId id) const = 0;
    /// The same as `GetButton`: sources keep no edges.
    virtual bool GetButtonDown(UIId id) const = 0;
    virtual void Tick() = 0;
    virtual std::span<const UIId> RegisteredButtons() const = 0;
    virtual std::span<const UIId> RegisteredAxes() const = 0;
};

} // namespace Game::Scripts::Infrastructure::Service
