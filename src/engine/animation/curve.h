#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A vector that changes over time, passing through its keys without overshooting them.
class Curve {
public:
    struct Style {
        float length = 0; ///< Seconds.
        bool loop = false;
        bool linear = false;
    };

    Curve() = default;
    /// A key is (seconds, x, y, z). Throws unless the times rise and lie within the length.
    Curve(std::span<const Vector4> keys, Style style);

    bool IsEmpty() const { return _keys.empty(); }
    /// The value at a time from 0 to the length, of a curve that is not empty.
    Vector3 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vector3 value;
        Vector3 slope;
    };

    void CloseLoop(float length);
    void FindSlopes(bool loop);

    std::vector<Key> _keys;
    float _period = 0; ///< The length of a loop; 0 for a curve that ends.
    bool _linear = false;
};

} // namespace Engine
