/*
 * Registers each component class under its type, with one function that makes a component and one
 * that injects its dependencies. Injection climbs from a class to its `Super` and calls the
 * `Construct` methods on the way back down.
 */
#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace Engine {

// Declared ahead because the two templates call each other.
template <class T>
void InjectComponent(T& component, Container& container);

// `type_identity_t` leaves `Class` to be deduced from `construct` alone. If B inherits its
// Construct from A, `&B::Construct` belongs to A, so `Class` is A and the method runs once, not
// once for each class.
template <class Class, class Result, class... Dependencies>
void CallConstruct(std::type_identity_t<Class>& component,
                   Result (Class::*construct)(Dependencies&...), Container& container) {
    if constexpr (requires { typename Class::Super; })
        InjectComponent<typename Class::Super>(component, container);
    (component.*construct)(container.Resolve<std::remove_const_t<Dependencies>>()...);
}

/// Calls the public `Construct(IFoo&, …)` of each class of a component that has one, bases first.
template <class T>
void InjectComponent(T& component, Container& container) {
    if constexpr (requires { &T::Construct; }) CallConstruct(component, &T::Construct, container);
}

/// Lets templates name `T`, by its class name without namespaces.
template <class T>
void RegisterComponent() {
    // `Self` is inherited, so without its own a class would show that of its base here.
    static_assert(std::is_same_v<typename T::Self, T>, "The class needs its own CLASS_FIELDS.");
    ComponentClass::Add(typeid(T),
                        {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                         [](Component& component, Container& container) {
                             InjectComponent(static_cast<T&>(component), container);
                         }});
}

template <class... T>
void RegisterComponents() {
    (RegisterComponent<T>(), ...);
}

} // namespace Engine
