#pragma once

namespace Game::Scripts {

/// Adds the configuration classes that the remote registry may list.
void RegisterConfig();

} // namespace Game::Scripts
