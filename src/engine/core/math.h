#pragma once

// The world is left-handed: x right, y up, z forward. Angles are degrees.

#include <algorithm>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 WorldRight{1, 0, 0};
inline constexpr Vector3 WorldUp{0, 1, 0};
inline constexpr Vector3 WorldForward{0, 0, 1};

/// An sRGB colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

/// A rectangle given by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents; ///< Half the size.

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    bool Contains(Vector3 point) const;
    /// Whether the straight line between the two points passes through the box or touches it.
    bool Crosses(Vector3 from, Vector3 to) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction; ///< Of length 1.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0; // Written so that NaN gives 0.
}

/// The interpolations clamp `t` to 0..1.
inline float Lerp(float from, float to, float t) {
    return glm::mix(from, to, Clamp01(t));
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}
Color Lerp(Color from, Color to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Moves at most `step`, landing exactly on the target when it is within reach.
float MoveTowards(float current, float target, float step);
Vector3 MoveTowards(Vector3 current, Vector3 target, float step);
/// A critically damped spring that gets near the target in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Wraps into 0..length, the length itself excluded.
float Repeat(float value, float length);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
bool Approximately(Vector3 a, Vector3 b);

/// Conversions that stop at the ends of the int range; NaN gives 0. Halves round to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The direction of a vector, or zero when it is too short to have one.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector2 ClampMagnitude(Vector2 vector, float length);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// How far along the straight line from `from` to `to`, from 0 to 1, it meets the triangle, from
/// either side; none when it misses it or runs along its plane.
std::optional<float> LineMeetsTriangle(Vector3 from, Vector3 to, Vector3 a, Vector3 b, Vector3 c);
float Angle(Vector3 a, Vector3 b);

/// The rotation of Euler angles, applied about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The reverse of `Euler`; each angle is in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns z towards `forward` with y as near to `up` as can be; no turn for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = WorldUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);

} // namespace Engine
