#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/object.h"

namespace Engine {

/// Thrown, in every build, when an empty or stale `Ref` is used.
class MissingReference : public std::logic_error {
public:
    using logic_error::logic_error;
    [[noreturn]] static void Throw(Handle handle);
};

/// A pointer that does not own its object and knows when it is gone: it then tests false, and
/// using it throws. `T` is an `Object` or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : _object(object), _handle(object ? HandleOf(*object) : Handle{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _handle(other.GetHandle()) {}

    explicit operator bool() const { return _handle.IsAlive(); }
    /// The object, or null when there is none.
    T* Get() const { return _handle.IsAlive() ? _object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_handle.IsAlive()) MissingReference::Throw(_handle);
        return _object;
    }

    /// The same object as a `U`, or none when it is no such thing.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return _handle; }

    /// All references to nothing are equal, whether empty or stale.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    static Handle HandleOf(const U& object) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return object.GetHandle();
        } else {
            return dynamic_cast<const Object&>(object).GetHandle();
        }
    }

    T* _object = nullptr;
    Handle _handle;
};

} // namespace Engine
