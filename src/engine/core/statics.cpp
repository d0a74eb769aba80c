/*
 * Keeps one object per slot for the single live store, making it on first request. Slot numbers
 * count up for the life of the process, so a later store uses the same number for the same state.
 * Get reaches the store through `running`, which is cleared only after the last object is gone, so
 * destructors can still ask for states.
 */
#include "engine/core/statics.h"

#include <stdexcept>

namespace Engine {
namespace {

constinit std::atomic<StaticStore*> running = nullptr;
constinit std::atomic<int> slotCount = 0;

} // namespace

StaticStore::StaticStore() {
    if (running) throw std::logic_error("Only one runtime can exist at a time.");
    running = this;
}

StaticStore::~StaticStore() {
    // A destructor may bring a state back to life, so the list is looked at anew each time.
    while (true) {
        std::unique_lock lock(_making);
        if (_made.empty()) break;
        const Made last = _made.back();
        _made.pop_back();
        lock.unlock();

        last.unmake(_slots[last.slot]);
        _slots[last.slot] = nullptr;
    }
    running = nullptr;
}

bool StaticStore::Exists() {
    return running != nullptr;
}

int StaticStore::NewSlot() {
    const int slot = slotCount++;
    if (slot >= capacity) throw std::length_error("StaticStore::capacity is too small.");
    return slot;
}

void* StaticStore::Get(int slot, Make make, Unmake unmake) {
    StaticStore* store = running;
    if (!store) throw std::logic_error("No runtime is running.");
    if (void* state = store->_slots[slot]) return state;

    // Another thread may have filled the slot since the unlocked look, so it is checked again. The
    // mutex is recursive because `make` may itself ask for another state.
    const std::lock_guard lock(store->_making);
    if (!store->_slots[slot]) {
        store->_slots[slot] = make();
        store->_made.push_back({slot, unmake});
    }
    return store->_slots[slot];
}

} // namespace Engine
