#pragma once

namespace Engine {

/// Makes each frame begin with the input that the host has queued.
void RegisterInput();

} // namespace Engine
