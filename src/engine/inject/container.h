#pragma once

#include <deque>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/inject/roles.h"

namespace Engine {

/// Makes and owns the services of a game, one instance of each. A service is an `Object` whose one
/// constructor takes its dependencies by reference:
///
///     container.Bind<RandomService, IRandomService>();
///     container.Bind<EggService, IEggService>().NonLazy();
///
/// It can then be asked for by its class and by the interfaces named, and the roles that it
/// implements (roles.h) take effect.
class Container final : public Object {
public:
    class Binding {
    public:
        /// Makes the service when the container starts, even if nothing asks for it.
        void NonLazy() { _eager = true; }

    private:
        friend class Container;

        std::vector<const std::type_info*> _types;
        std::unique_ptr<Object> (*_make)(Container&) = nullptr;
        Object* _instance = nullptr;
        bool _eager = false;
        bool _making = false;
    };

    /// The container is bound as itself.
    Container();
    /// Destroys the services, the newest first.
    ~Container() override;

    template <class Service, class... Interfaces>
    Binding& Bind() {
        Binding& binding = Add<Service, Interfaces...>();
        binding._make = [](Container& container) { return container.Make<Service>(); };
        return binding;
    }

    /// Binds something that the container does not own, and which outlives its use of it.
    template <class Service, class... Interfaces>
    void BindInstance(Service& instance) {
        Add<Service, Interfaces...>()._instance = &instance;
    }

    /// Throws when nothing is bound as `T`, or when services need each other in a circle.
    template <class T>
    T& Resolve() {
        return dynamic_cast<T&>(Resolve(typeid(T)));
    }

    /// Everything bound as `T`, in the order of the bindings.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (Object* each : ResolveAll(typeid(T))) all.push_back(dynamic_cast<T*>(each));
        return all;
    }

    /// Makes the eager services, then initializes. An error in one call stops only that call.
    void Start();
    void Tick();
    void Dispose();

private:
    /// Stands for any one parameter of a constructor of `Service`.
    template <class Service>
    struct Dependency {
        Container& container;

        template <class T>
            requires(!std::is_base_of_v<std::remove_const_t<T>, Service> &&
                     std::is_polymorphic_v<T>)
        operator T&() const {
            return container.Resolve<std::remove_const_t<T>>();
        }
    };

    /// Tries ever more parameters. The braces resolve them from left to right.
    template <class Service, class... Dependencies>
    std::unique_ptr<Object> Make() {
        if constexpr (std::is_constructible_v<Service, Dependencies...>) {
            return std::unique_ptr<Object>(new Service{Dependencies{*this}...});
        } else if constexpr (sizeof...(Dependencies) < 16) {
            return Make<Service, Dependencies..., Dependency<Service>>();
        } else {
            static_assert(sizeof(Service) == 0, "Its constructor must take only references.");
        }
    }

    template <class Service, class... Interfaces>
    Binding& Add() {
        static_assert(std::is_base_of_v<Object, Service> &&
                      (std::is_base_of_v<Interfaces, Service> && ...));
        Binding& binding = _bindings.emplace_back();
        binding._types = {&typeid(Service), &typeid(Interfaces)...};
        if (std::is_base_of_v<IInitializable, Service>)
            binding._types.push_back(&typeid(IInitializable));
        if (std::is_base_of_v<ITickable, Service>) binding._types.push_back(&typeid(ITickable));
        if (std::is_base_of_v<IDisposable, Service>) binding._types.push_back(&typeid(IDisposable));
        return binding;
    }

    static bool Offers(const Binding& binding, const std::type_info& type);
    Object& InstanceOf(Binding& binding);
    Object& Resolve(const std::type_info& type);
    std::vector<Object*> ResolveAll(const std::type_info& type);

    std::deque<Binding> _bindings;
    std::vector<std::unique_ptr<Object>> _services;
    std::vector<ITickable*> _tickables;
    std::vector<IDisposable*> _disposables;
};

} // namespace Engine
