#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Turns the overlaps found in each step into enters and exits.
class TriggerTracker {
public:
    /// An overlap may be noted twice, and with its colliders in either order.
    void Note(Collider& a, Collider& b);
    /// Tells the listeners what has changed since the last call: exits first, older objects first.
    void Report();

private:
    struct Overlap {
        /// The objects' ids give an order that repeats from run to run; the handles make it unique.
        using Key = std::array<std::uint64_t, 3>;

        Key key;
        Ref<Collider> a, b;
    };

    static bool Has(const std::vector<Overlap>& sorted, const Overlap& overlap);

    std::vector<Overlap> _before;
    std::vector<Overlap> _now;
};

} // namespace Engine
