#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/statics.h"
#include "engine/core/type_name.h"

namespace Sdk {

using namespace Engine;

/// The base of each outside service's interface, and the place where the run keeps its instance.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    /// Null when the run has no such service. Set it while the modules register, and not later.
    static std::shared_ptr<Interface>& DefaultInstance() {
        return Static<std::shared_ptr<Interface>>();
    }

    /// Throws when the run has no such service.
    static Interface& Require() {
        if (DefaultInstance()) return *DefaultInstance();
        throw std::runtime_error("This build has no " + TypeName(typeid(Interface)) + ".");
    }
};

} // namespace Sdk
