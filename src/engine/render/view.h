#pragma once

#include <array>

#include "engine/core/math.h"

namespace Engine {

/// What a camera sees in one frame.
class View {
public:
    View() : View({}, {}, Matrix4(1), 1) {}
    View(Vector3 position, Quaternion rotation, const Matrix4& projection, float heightInPixels);

    Vector3 Position() const { return _position; }
    Vector3 Right() const { return _axes[0]; }
    Vector3 Up() const { return _axes[1]; }
    Vector3 Forward() const { return _axes[2]; }
    const Matrix4& WorldToClip() const { return _worldToClip; }
    bool IsOrthographic() const { return _isOrthographic; }
    /// The distance to the far plane.
    float Reach() const { return glm::dot(_planes[5], Vector4(_position, 1)); }

    /// False only when no part of the ball is in view.
    bool Sees(Vector3 center, float radius) const;
    /// The length in the world that one pixel covers at a distance.
    float PixelSizeAt(float distance) const {
        return _pixelSize * (_isOrthographic ? 1 : distance);
    }

private:
    Vector3 _position;
    glm::mat3 _axes;
    Matrix4 _worldToClip;
    std::array<Vector4, 6> _planes;
    float _pixelSize;
    bool _isOrthographic;
};

} // namespace Engine
