#pragma once

namespace Game::Scripts {

/// Adds the composition root and the loading cover.
void RegisterBoot();

} // namespace Game::Scripts
