#pragma once

#include <span>
#include <vector>

#include "engine/navigation/walkable_surface.h"

namespace Engine {

/// Works out where the agent can stand among the solids, as the bytes of one Detour tile.
/// Empty when there is no such place.
std::vector<unsigned char> BakeNavMeshTile(std::span<const Volume> solids,
                                           const NavMeshAgent& agent);

} // namespace Engine
