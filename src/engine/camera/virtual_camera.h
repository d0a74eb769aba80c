#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"

namespace Engine {

/// A point of view that draws nothing itself: its transform is where the real camera goes while
/// the `CameraDriver` has it live. This class stays where it is put; subclasses move.
class VirtualCamera : public Component {
public:
    CLASS_FIELDS(VirtualCamera, Component, priority);

    /// The enabled ones, in the order in which they were enabled.
    static std::span<VirtualCamera* const> All();

    /// Takes its place for this frame, live or not. The frame loop calls it.
    virtual void Advance(float /*seconds*/) {}
    /// The point in the world that it keeps in sight, if it follows one. This class follows none.
    virtual std::optional<Vector3> Focus() const { return std::nullopt; }
    /// Where the figure that it follows stands, from which it rises to the focus; none when it
    /// follows a point alone.
    virtual std::optional<Vector3> Footing() const { return std::nullopt; }

    int priority = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
