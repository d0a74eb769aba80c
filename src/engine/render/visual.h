#pragma once

#include <span>

#include "engine/scene/component.h"

namespace Engine {

struct FrameContents;

/// A component that shows something in the world for as long as it is enabled.
class Visual : public Component {
public:
    CLASS_FIELDS(Visual, Component);

    /// In no particular order.
    static std::span<Visual* const> Enabled();

    /// Adds what it shows, if any of that is in view. It must leave the scene as it is.
    virtual void Submit(FrameContents& frame) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _place = 0; ///< In `Enabled`.
};

} // namespace Engine
