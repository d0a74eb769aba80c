#include "engine/core/object.h"

#include <vector>

namespace Engine {
namespace {

// The one table that outlives a run, so that a handle from an earlier run is merely stale.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;

} // namespace

bool Handle::IsAlive() const {
    return generation != 0 && generations[slot] == generation;
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    _handle = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    // A slot that has run out of generations is retired.
    if (++generations[_handle.slot] != 0) freeSlots.push_back(_handle.slot);
}

int Object::LiveCount() {
    return static_cast<int>(generations.size() - freeSlots.size());
}

} // namespace Engine
