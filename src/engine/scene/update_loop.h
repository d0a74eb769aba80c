#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Starts and updates the running components, in the order in which they began to run.
class UpdateLoop {
public:
    enum Kind { Fixed, Normal, Late };

    static UpdateLoop& Get();

    void Add(Component& component);
    void Remove(Component& component);
    /// Takes a component that has no update of this kind off the list for good.
    void Excuse(Component& component, Kind kind);

    void RunStarts();
    /// Runs the starts that are due, then every update of one kind.
    void Run(Kind kind);

private:
    void List(Component& component);
    void Unlist(Component& component, Kind kind);
    void CloseGaps(Kind kind);

    std::vector<Ref<Component>> _starting;
    /// A component that leaves is replaced by null, so that a walk in progress is not upset.
    std::array<std::vector<Component*>, 3> _lists;
};

} // namespace Engine
