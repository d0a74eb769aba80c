#pragma once

#include <exception>
#include <typeinfo>

#include "engine/core/runtime.h"
#include "qor/namespaces.h"

namespace Qor {

/// The gate that every static start-up passes first, so that the settings can switch them all off.
class AwakeStatic {
public:
    class SkipAwakeStatic : public std::exception {
    public:
        const char* what() const noexcept override { return "by Qor Settings."; }
    };

    static bool enabled();
    /// Throws `SkipAwakeStatic` when static start-up is off. `target` is the calling class.
    static void Done(const std::type_info& target);
};

/// Has a start-up run before the first scene loads, whatever `before_all` says.
inline void AwakeStaticAttribute(bool /*before_all*/, Action<> startUp) {
    Runtime::On(Phase::BeforeFirstScene) += std::move(startUp);
}

} // namespace Qor
