#pragma once

namespace Engine {

/// Adds every area of the engine to the running runtime.
void RegisterEngine();

} // namespace Engine
