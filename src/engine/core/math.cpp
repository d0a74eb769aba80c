/*
 * Supplies scalar, vector, rotation and intersection arithmetic as free functions, plus the box
 * tests of `Bounds`. Nothing here keeps state; `SmoothDamp` alone writes back through an argument.
 * Much of it rests on `Normalized`, which returns an exact zero vector for input too short to have
 * a direction, so that callers can compare with zero and choose a fallback. Angles are degrees
 * outside and radians only inside.
 */
#include "engine/core/math.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float tiny = 1e-5f;

// Converting NaN or an out-of-range double to int is undefined, so both are dealt with before the
// cast: 3e9 becomes 2147483647.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(whole)) return 0;
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Up serves as the second vector until the direction leans close to it, where the cross
    // product would shrink towards zero.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? WorldUp : WorldForward, direction));
}

} // namespace

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float step) {
    if (std::abs(target - current) <= step) return target;
    return target > current ? current + step : current - step;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float step) {
    const float distance = glm::distance(current, target);
    // The separate zero test matters for a negative step, which would otherwise be divided by a
    // distance of 0.
    if (distance == 0 || distance <= step) return target;
    return current + (target - current) * (step / distance);
}

// Uses the exact solution of the spring's motion, so for a resting target the frame rate hardly
// matters. The caller keeps `velocity` between calls. From 0 at rest towards 10, with `smoothTime`
// 0.5 and `deltaTime` 0.25, stiffness is 4, decay 0.368 and drift -10, giving about 2.64 and a
// velocity of 14.7.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, and a zero length gives NaN;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped 340 becomes -20; an exact half turn stays +180.
    return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool Approximately(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < tiny;
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(double value) {
    return Saturate(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

Vector2 Normalized(Vector2 vector) {
    return Vector2(Normalized(Vector3(vector, 0)));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vector3(0);
}

Vector2 ClampMagnitude(Vector2 vector, float length) {
    return glm::length(vector) > length ? Normalized(vector) * length : vector;
}

bool Bounds::Contains(Vector3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Bounds::Crosses(Vector3 from, Vector3 to) const {
    // Clips the line to the slab between the box's faces on each axis in turn.
    const Vector3 way = to - from;
    // The stretch of the line inside every slab so far, as fractions of `way`; starting from 0..1
    // keeps it between the two points.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = Min()[axis] - from[axis], high = Max()[axis] - from[axis];
        if (way[axis] == 0) {
            // The line runs parallel to these faces, so it lies wholly outside the slab or is not
            // limited by it.
            if (low > 0 || high < 0) return false;
            continue;
        }
        const float across[] = {low / way[axis], high / way[axis]};
        enter = std::max(enter, std::min(across[0], across[1]));
        leave = std::min(leave, std::max(across[0], across[1]));
        if (enter > leave) return false;
    }
    return true;
}

std::optional<float> LineMeetsTriangle(Vector3 from, Vector3 to, Vector3 a, Vector3 b, Vector3 c) {
    // Where the line meets the triangle's plane, in the triangle's own coordinates u and v.
    const Vector3 way = to - from, ab = b - a, ac = c - a, p = glm::cross(way, ac);
    const float determinant = glm::dot(ab, p);
    // Near zero when the line runs along the plane or the triangle has no area. Only the size is
    // tested, so either side counts.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vector3 s = from - a;
    const float u = glm::dot(s, p) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vector3 q = glm::cross(s, ab);
    const float v = glm::dot(way, q) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float t = glm::dot(ac, q) / determinant;
    if (t < 0 || t > 1) return std::nullopt;
    return t;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vector3 a, Vector3 b) {
    // Both arguments scale with the two lengths, so neither vector needs normalizing. The result
    // is 0 to 180, and 0 if either is zero.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, WorldUp) * AngleAxis(degrees.x, WorldRight) *
           AngleAxis(degrees.z, WorldForward);
}

// Returns an equal rotation, not always the angles given to `Euler`: pitch is found within -90 to
// 90 before wrapping, so (100, 0, 0) comes back as about (80, 180, 180).
Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3& right = axes[0];
    const Vector3& up = axes[1];
    const Vector3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    const Vector3 degrees = glm::degrees(Vector3(pitch, yaw, roll));
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so any sideways axis will do.
    if (x == Vector3(0)) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    return AngleAxis(Angle(from, to), axis == Vector3(0) ? AnyPerpendicular(from) : axis);
}

} // namespace Engine
