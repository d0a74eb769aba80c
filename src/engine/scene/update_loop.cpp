/*
 * Holds the components waiting to start and one list for each kind of update. RunStarts moves a
 * component from the first to the others, and Run walks one list by index, so callbacks may add
 * and remove components meanwhile. Each component remembers its slots, so leaving needs no search.
 */
#include "engine/scene/update_loop.h"

#include "engine/core/statics.h"

namespace Engine {

UpdateLoop& UpdateLoop::Get() {
    return Static<UpdateLoop>();
}

void UpdateLoop::Add(Component& component) {
    if (component._started) return List(component);
    _starting.emplace_back(component);
}

void UpdateLoop::Remove(Component& component) {
    for (const Kind kind : {Fixed, Normal, Late}) Unlist(component, kind);
}

void UpdateLoop::Excuse(Component& component, Kind kind) {
    Unlist(component, kind);
    // Differs from `unlisted`, so List passes over this kind from now on.
    component._updateSlots[kind] = Component::neverListed;
}

void UpdateLoop::RunStarts() {
    // The size is read anew each time, so components added by a Start are started in the same
    // walk.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        List(*component);
        Guard([component] { component->Start(); });
    }
    _starting.clear();
}

void UpdateLoop::Run(Kind kind) {
    constexpr std::array updates{&Component::FixedUpdate, &Component::Update,
                                 &Component::LateUpdate};

    RunStarts();
    const std::vector<Component*>& list = _lists[kind];
    // The count is fixed beforehand, so components listed during the walk wait for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) Guard([&] { (component->*updates[kind])(); });
    }
    CloseGaps(kind);
}

void UpdateLoop::List(Component& component) {
    for (const Kind kind : {Fixed, Normal, Late}) {
        if (component._updateSlots[kind] != Component::unlisted) continue;
        component._updateSlots[kind] = static_cast<int>(_lists[kind].size());
        _lists[kind].push_back(&component);
    }
}

void UpdateLoop::Unlist(Component& component, Kind kind) {
    int& slot = component._updateSlots[kind];
    if (slot >= 0) _lists[kind][std::exchange(slot, Component::unlisted)] = nullptr;
}

void UpdateLoop::CloseGaps(Kind kind) {
    std::vector<Component*>& list = _lists[kind];
    if (std::erase(list, nullptr) == 0) return;
    // Packing [A, null, C] moves C from slot 2 to 1, so the slots must be written again.
    for (size_t i = 0; i < list.size(); ++i) list[i]->_updateSlots[kind] = static_cast<int>(i);
}

} // namespace Engine
