/*
 * Makes services from their bindings when they are first asked for, and takes them through start,
 * ticks and disposal. A binding keeps its instance for later calls, while `_services` owns what
 * was made, in order of completion. `Start` has to come before `Tick` and `Dispose`, as it fills
 * the lists that they go through.
 */
#include "engine/inject/container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/type_name.h"

namespace Engine {

Container::Container() {
    BindInstance(*this);
}

// Goes from the last made to the first, so a service is destroyed before those it resolved while
// being made.
Container::~Container() {
    while (!_services.empty()) _services.pop_back();
}

void Container::Start() {
    for (Binding& binding : _bindings) {
        if (binding._eager) InstanceOf(binding);
    }
    _tickables = ResolveAll<ITickable>();
    _disposables = ResolveAll<IDisposable>();
    // By now every service in the three lists exists, so no `Initialize` runs before its peers are
    // made.
    for (IInitializable* service : ResolveAll<IInitializable>())
        Guard([&] { service->Initialize(); });
}

void Container::Tick() {
    for (ITickable* service : _tickables) Guard([&] { service->Tick(); });
}

void Container::Dispose() {
    _tickables.clear();
    // The list is emptied first, so a second call disposes of nothing twice.
    for (IDisposable* service : std::exchange(_disposables, {})) Guard([&] { service->Dispose(); });
}

bool Container::Offers(const Binding& binding, const std::type_info& type) {
    return std::ranges::any_of(binding._types,
                               [&](const std::type_info* each) { return *each == type; });
}

Object& Container::InstanceOf(Binding& binding) {
    if (binding._instance) return *binding._instance;
    // Still set when a service, while being made, leads back to its own binding: A asks for B,
    // which asks for A.
    if (std::exchange(binding._making, true))
        throw std::logic_error(TypeName(*binding._types.front()) + " depends on itself.");
    try {
        std::unique_ptr<Object> service = binding._make(*this);
        binding._instance = _services.emplace_back(std::move(service)).get();
    } catch (...) {
        // Lets a later call try again instead of reporting a circle that is not there.
        binding._making = false;
        throw;
    }
    return *binding._instance;
}

Object& Container::Resolve(const std::type_info& type) {
    for (Binding& binding : _bindings) {
        // The earliest binding wins where several offer the type.
        if (Offers(binding, type)) return InstanceOf(binding);
    }
    throw std::logic_error("Nothing is bound as " + TypeName(type) + ".");
}

std::vector<Object*> Container::ResolveAll(const std::type_info& type) {
    std::vector<Object*> all;
    for (Binding& binding : _bindings) {
        if (Offers(binding, type)) all.push_back(&InstanceOf(binding));
    }
    return all;
}

} // namespace Engine
