#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

namespace Engine {

class Component;
class Container;

/// A component class as templates know it. `RegisterComponent` adds one.
struct ComponentClass {
    std::unique_ptr<Component> (*make)();
    /// Calls the `Construct` methods of a component that `make` made.
    void (*inject)(Component&, Container&);

    /// Throws when another class has the same name.
    static void Add(const std::type_info& type, ComponentClass componentClass);
    /// By the class's name without namespaces; null when there is none.
    static const ComponentClass* Find(std::string_view name);
};

} // namespace Engine
