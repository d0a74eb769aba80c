#pragma once

#include <type_traits>

#include "engine/core/object.h"

namespace Engine {

/// The owner of a coroutine, found among its arguments: the `Object` whose method it is.
inline Handle CoroutineOwner() {
    return {};
}

template <class First, class... Rest>
Handle CoroutineOwner(const First& first, const Rest&...) {
    if constexpr (std::is_base_of_v<Object, First>) return first.GetHandle();
    return {};
}

} // namespace Engine
