#pragma once

#include <cstdint>

namespace Engine {

class FieldList;

/// Names one `Object` for ever: once the object is gone, its slot moves on to a new generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< 0 in the handle of nothing.

    bool operator==(const Handle&) const = default;
    bool IsAlive() const;
    /// True when it named an object that no longer exists.
    bool IsStale() const { return generation != 0 && !IsAlive(); }
};

/// Anything that a `Ref` can hold, and that can own delegates, routines, tasks and tweens: scene
/// objects, components, assets and services. Made, tested and destroyed on the main thread only.
class Object {
public:
    Object();
    /// A copy is another object, with a handle of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return _handle; }

    /// Lists the values that assets may set. Written by `CLASS_FIELDS`.
    virtual void Fields(FieldList&) {}

    /// The number of objects that exist; a leak shows as steady growth.
    static int LiveCount();

private:
    Handle _handle;
};

} // namespace Engine
