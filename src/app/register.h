#pragma once

namespace App {

/// Adds every layer above the engine to the running runtime: the whole game.
void RegisterModules();

} // namespace App
