#pragma once

namespace Game::Scripts {

/// Adds the music components and the sound layer's debug switch.
void RegisterSounds();

} // namespace Game::Scripts
