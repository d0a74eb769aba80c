#pragma once

namespace Game::Scripts {

/// Tells the framework what is particular to this game, such as its scene offers.
void RegisterFacades();

} // namespace Game::Scripts
