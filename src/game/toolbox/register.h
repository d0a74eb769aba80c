#pragma once

namespace Game::Scripts {

/// Adds the small behaviours that templates use.
void RegisterToolbox();

} // namespace Game::Scripts
