/*
 * Enabling appends a camera to one shared list and disabling erases it without reordering, so the
 * others keep their enabling order.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/core/statics.h"

namespace Engine {
namespace {

struct Enabled {
    std::vector<VirtualCamera*> cameras;
};

} // namespace

std::span<VirtualCamera* const> VirtualCamera::All() {
    return Static<Enabled>().cameras;
}

void VirtualCamera::OnEnable() {
    Static<Enabled>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Static<Enabled>().cameras, this);
}

} // namespace Engine
